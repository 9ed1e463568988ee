#pragma once

#include <QByteArray>
#include <QMap>
#include <QMutex>
#include <QSemaphore>
#include <QSslCertificate>
#include <QSslKey>
#include <QStringList>
#include <QThread>
#include <QUrl>

#include <functional>

class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 with its own thread, so the client under
// test can block its thread in a local event loop. Routes run on the server thread.
class TestHttpServer : public QThread {
public:
    using Route = std::function<void(QTcpSocket& socket)>;

    // Routes are set before start().
    void route(const QByteArray& path, Route handler);
    // Serves https with this certificate instead of plain http; set before start().
    void useTls(const QSslCertificate& certificate, const QSslKey& key);
    void start();
    ~TestHttpServer() override;

    QUrl url(const QByteArray& path) const;
    QByteArrayList requests() const;

    static void respond(QTcpSocket& socket, int status, const QByteArray& body,
                        const QByteArray& contentType = "text/html");
    static void redirect(QTcpSocket& socket, const QByteArray& location);
    // A small red picture as PNG bytes: a site's icon.
    static QByteArray pngIcon();

protected:
    void run() override;

private:
    QMap<QByteArray, Route> m_routes;
    quint16 m_port = 0;
    QSslCertificate m_certificate;
    QSslKey m_key;
    QSemaphore m_listening;
    mutable QMutex m_mutex;
    QByteArrayList m_requests;
};
