#pragma once

#include <QString>
#include <memory>

namespace forms {

class App;
class ArrayBase;
class Form;

// What every control, timer and image list has: a name, an index within its
// control array (-1 outside one), and the free-text Tag.
class Object {
public:
    Object(Form* form, QString name, int index, ArrayBase* array);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const QString& Name() const { return *name_; }
    int Index() const { return index_; }
    Form& form() const { return *form_; }
    App& app() const;
    ArrayBase* array() const { return array_; }
    // Built by the form from its design tables (never unloaded on its own).
    bool designTime() const { return designTime_; }
    void markDesignTime() { designTime_ = true; }

    QString Tag;

    // Objects alive in this process: tests check that unloading leaves none
    // behind.
    static int liveCount();

protected:
    void setForm(Form* form) { form_ = form; }

private:
    Form* form_;
    ArrayBase* array_;
    // An array's elements read their array's name; an object outside an
    // array owns its own.
    const QString* name_;
    int index_;
    bool designTime_ = false;
};

} // namespace forms
