#include "Object.h"

#include "Form.h"

namespace forms {

namespace {

int live = 0;

} // namespace

Object::Object(Form* form, QString name, int index, ArrayBase* array)
    : form_(form), name_(std::move(name)), index_(index), array_(array)
{
    ++live;
}

Object::~Object() { --live; }

int Object::liveCount() { return live; }

App& Object::app() const { return form_->app(); }

} // namespace forms
