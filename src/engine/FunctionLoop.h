#pragma once

#include <QString>
#include <QVariant>

namespace core {
class BaseForm;
}

// The query twin of ActionLoop: one query verb over every member of a chain,
// one result for the whole chain.
namespace engine {

// The result is invalid (Empty: 0, "" or false to a caller), a text, an int,
// a double or a bool, as the verb gives. inData carries a button index, a box
// index or a window id. Traps no error: a member that is not a number or not
// loaded raises the run-time error to the caller. Another text walks the
// chain and gives Empty.
QVariant FunctionLoop(core::BaseForm& form, const QString& stag, const QString& Func, double inData = 0);

} // namespace engine
