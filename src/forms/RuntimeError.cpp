/*
 * Turns an error number into an exception that carries the usual wording for that number.
 * classic() picks the wording, works the caller's detail into it and passes both to the
 * constructor, which keeps the text as a std::string for what() and as a QString for
 * description(). A number outside the list still gives an exception, with a general text.
 */
#include "RuntimeError.h"

namespace forms {

// The base class is built before the members, so it has read the text before description is moved
// from.
RuntimeError::RuntimeError(int number, QString description)
    : std::runtime_error(description.toStdString()), number_(number), description_(std::move(description))
{}

RuntimeError RuntimeError::classic(int number, const QString& detail)
{
    QString text;
    switch (number) {
    case errInvalidCall:
        text = QStringLiteral("Invalid procedure call or argument");
        break;
    case errOverflow:
        text = QStringLiteral("Overflow");
        break;
    case errTypeMismatch:
        text = QStringLiteral("Type mismatch");
        break;
    case errBadFileName:
        text = QStringLiteral("Bad file name or number");
        break;
    case errDeviceUnavailable:
        text = QStringLiteral("Device unavailable");
        break;
    case errPathNotFound:
        text = QStringLiteral("Path not found");
        break;
    case errInvalidPropertyValue:
        text = QStringLiteral("Invalid property value");
        break;
    case errInvalidPropertyIndex:
        text = QStringLiteral("Invalid property array index");
        break;
    case errNoSuchElement:
        text = QStringLiteral("Control array element '%1' doesn't exist").arg(detail);
        break;
    case errNotAnArray:
        text = QStringLiteral("Object not an array");
        break;
    case errAlreadyLoaded:
        text = QStringLiteral("Object already loaded");
        break;
    case errDesignTimeUnload:
        text = QStringLiteral("Can't unload controls created at design time");
        break;
    case errIndexOutOfBounds:
        text = QStringLiteral("Index out of bounds");
        break;
    case errElementNotFound:
        text = QStringLiteral("Element not found");
        break;
    case errKeyNotUnique:
        text = QStringLiteral("Key is not unique in collection");
        break;
    default:
        text = QStringLiteral("Application-defined or object-defined error");
        break;
    }
    // errNoSuchElement has the detail inside its sentence already; for the others it follows a
    // colon. Detail "x" with errOverflow gives "Overflow: x", and an empty detail adds nothing.
    if (number != errNoSuchElement && !detail.isEmpty())
        text += QStringLiteral(": ") + detail;
    return RuntimeError(number, text);
}

} // namespace forms
