#include "Object.h"

#include "Form.h"

namespace forms {

Object::Object(Form* form, QString name, int index, ArrayBase* array)
    : form_(form), name_(std::move(name)), index_(index), array_(array)
{
}

Object::~Object() = default;

App& Object::app() const { return form_->app(); }

} // namespace forms
