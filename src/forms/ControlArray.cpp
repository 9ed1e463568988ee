/*
 * Checks the indices of control arrays and ties elements to their container: adopt runs right
 * after an element is constructed, release just before it is destroyed.
 */
#include "ControlArray.h"

#include "Container.h"
#include "Form.h"

namespace forms {

ArrayBase::ArrayBase(Form& form, QString name)
    : form_(form), name_(std::move(name)), handlers_(std::make_shared<Handlers>())
{}

void ArrayBase::checkIndex(int index) const
{
    // 32767 fits 16 bits but exceeds MaxArrayIndex, so it raises error 340; 32768 raises error 6.
    if (index < -32768 || index > 32767)
        throw RuntimeError::classic(errOverflow);
    if (index < 0 || index > MaxArrayIndex)
        noSuchElement(index);
}

void ArrayBase::noSuchElement(int index) const
{
    throw RuntimeError::classic(errNoSuchElement, QString::number(index));
}

void ArrayBase::adopt(Control& element, const Control* source, Container* container)
{
    if (source) {
        element.copyTemplate(*source);
        element.visible_ = false;
    }
    if (container)
        element.setContainer(*container);
}

void ArrayBase::release(Control& element)
{
    if (!element.form().tearingDown())
        element.teardown();
}

} // namespace forms
