/*
 * Keeps each object's name and the count of live objects.
 */
#include "Object.h"

#include "ControlArray.h"
#include "Form.h"

namespace forms {

namespace {

int live = 0;

} // namespace

Object::Object(Form* form, QString name, int index, ArrayBase* array)
    : form_(form), array_(array), name_(array ? &array->name() : new QString(std::move(name))), index_(index)
{
    ++live;
}

Object::~Object()
{
    // An array element's name points into its array, which must outlive it.
    if (!array_)
        delete name_;
    --live;
}

int Object::liveCount() { return live; }

App& Object::app() const { return form_->app(); }

} // namespace forms
