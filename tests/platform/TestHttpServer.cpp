/*
 * Answers HTTP requests, or HTTPS once a certificate is set, from a thread with its own event
 * loop. start() returns after run() has begun to listen, so url() can then name the port. Each
 * request's path is logged and looked up among the routes, whose handler writes the answer. The
 * server thread reads routes and certificate without a lock, hence they must be set beforehand;
 * the log is shared while running and guarded by the mutex.
 */
#include "TestHttpServer.h"

#include <QBuffer>
#include <QHostAddress>
#include <QImage>
#include <QMutexLocker>
#include <QSslConfiguration>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

void TestHttpServer::route(const QByteArray& path, Route handler) { m_routes.insert(path, std::move(handler)); }

void TestHttpServer::useTls(const QSslCertificate& certificate, const QSslKey& key)
{
    m_certificate = certificate;
    m_key = key;
}

void TestHttpServer::start()
{
    QThread::start();
    m_listening.acquire();
}

// The thread is joined here because run() still uses the members, which are destroyed after this
// body.
TestHttpServer::~TestHttpServer()
{
    quit();
    wait();
}

QUrl TestHttpServer::url(const QByteArray& path) const
{
    const QString scheme = m_certificate.isNull() ? QStringLiteral("http") : QStringLiteral("https");
    return QUrl(scheme + QStringLiteral("://127.0.0.1:%1").arg(m_port) + QString::fromLatin1(path));
}

QByteArrayList TestHttpServer::requests() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

// disconnectFromHost() sends what is still buffered before it closes, so the body is not cut off.
void TestHttpServer::respond(QTcpSocket& socket, int status, const QByteArray& body, const QByteArray& contentType)
{
    socket.write("HTTP/1.1 " + QByteArray::number(status) + " Answer\r\nContent-Type: " + contentType +
                 "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n");
    socket.write(body);
    socket.disconnectFromHost();
}

void TestHttpServer::redirect(QTcpSocket& socket, const QByteArray& location)
{
    socket.write("HTTP/1.1 302 Found\r\nLocation: " + location + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    socket.disconnectFromHost();
}

QByteArray TestHttpServer::pngIcon()
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

void TestHttpServer::run()
{
    std::unique_ptr<QTcpServer> tcp;
    if (m_certificate.isNull()) {
        tcp = std::make_unique<QTcpServer>();
    } else {
        auto secure = std::make_unique<QSslServer>();
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(m_certificate);
        tls.setPrivateKey(m_key);
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        secure->setSslConfiguration(tls);
        tcp = std::move(secure);
    }
    QTcpServer& server = *tcp;
    // Without a port given the system picks a free one; it is stored before the release below,
    // which lets start() return.
    server.listen(QHostAddress::LocalHost);
    m_port = server.serverPort();
    QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, &server, [this, &server] {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                if (socket->property("handled").toBool())
                    return;
                // Peeking leaves the bytes in place, so a head that arrives in pieces is seen
                // whole on a later call.
                const QByteArray head = socket->peek(64 * 1024);
                if (!head.contains("\r\n\r\n"))
                    return;
                socket->readAll();
                socket->setProperty("handled", true);
                // "GET /a HTTP/1.1" gives "/a"; a query string would be part of the key.
                const QByteArray path = head.split(' ').value(1);
                {
                    QMutexLocker lock(&m_mutex);
                    m_requests.append(path);
                }
                const auto handler = m_routes.constFind(path);
                if (handler == m_routes.constEnd())
                    respond(*socket, 404, "<html><head><title>404 Not Found</title></head></html>");
                else
                    (*handler)(*socket);
            });
        }
    });
    m_listening.release();
    exec();
}
