#pragma once

#include "Control.h"
#include "RuntimeError.h"

#include <memory>
#include <vector>

namespace forms {

inline constexpr int MaxArrayIndex = 32766;

class Container;

// What all control arrays share: name, handlers, the element checks.
class ArrayBase {
public:
    ArrayBase(Form& form, QString name);
    ArrayBase(const ArrayBase&) = delete;
    ArrayBase& operator=(const ArrayBase&) = delete;
    virtual ~ArrayBase() = default;

    const QString& name() const { return name_; }
    Form& form() const { return form_; }
    // The handlers every element shares.
    Handlers& on() { return *handlers_; }
    const std::shared_ptr<Handlers>& sharedHandlers() const { return handlers_; }

    virtual bool exists(int index) const = 0;
    virtual Control* findControl(int index) const = 0;
    virtual void unload(int index) = 0;
    // Unloads the element when it is loaded; no error otherwise.
    void unloadIfLoaded(int index)
    {
        if (exists(index))
            unload(index);
    }

protected:
    // Error 6 beyond 16 bits, error 340 outside 0 to 32766.
    void checkIndex(int index) const;
    [[noreturn]] void noSuchElement(int index) const;
    // Places a freshly made element in its container and gives a run-time
    // element the template's properties and the top of its layer.
    void adopt(Control& element, const Control* source, Container* container);
    // Detaches an element before it is destroyed.
    static void release(Control& element);

    Form& form_;
    QString name_;
    std::shared_ptr<Handlers> handlers_;
};

// A control array. Element 0 (and any other design-time element) is built by
// the form; load(i) makes a hidden copy of element 0 in element 0's container,
// on top of its layer.
template <class T>
class ControlArray : public ArrayBase {
public:
    using ArrayBase::ArrayBase;
    ~ControlArray() override
    {
        for (auto& item : items_)
            if (item)
                release(*item);
    }

    // A design-time element, shown or hidden as the design says.
    template <class... Args>
    T& define(int index, Container* container, Args&&... args)
    {
        checkIndex(index);
        if (exists(index))
            throw RuntimeError::classic(errAlreadyLoaded);
        T& element = emplace(index, std::forward<Args>(args)...);
        element.markDesignTime();
        adopt(element, nullptr, container);
        return element;
    }

    T& load(int index)
    {
        checkIndex(index);
        if (exists(index))
            throw RuntimeError::classic(errAlreadyLoaded);
        const T* source = find(0);
        if (!source)
            noSuchElement(0);
        T& element = emplace(index);
        adopt(element, source, source->container());
        return element;
    }

    void unload(int index) override
    {
        T* element = find(index);
        if (!element)
            noSuchElement(index);
        if (element->designTime())
            throw RuntimeError::classic(errDesignTimeUnload);
        release(*element);
        items_[std::size_t(index)].reset();
    }

    bool exists(int index) const override { return find(index) != nullptr; }
    Control* findControl(int index) const override { return find(index); }
    T* find(int index) const
    {
        if (index < 0 || std::size_t(index) >= items_.size())
            return nullptr;
        return items_[std::size_t(index)].get();
    }
    T& operator[](int index) const
    {
        T* element = find(index);
        if (!element)
            noSuchElement(index);
        return *element;
    }

    // Loaded indices, ascending.
    std::vector<int> indices() const
    {
        std::vector<int> out;
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (items_[i])
                out.push_back(int(i));
        return out;
    }
    int count() const
    {
        int n = 0;
        for (const auto& item : items_)
            n += item ? 1 : 0;
        return n;
    }
    int UBound() const
    {
        for (std::size_t i = items_.size(); i > 0; --i)
            if (items_[i - 1])
                return int(i - 1);
        return -1;
    }

private:
    template <class... Args>
    T& emplace(int index, Args&&... args)
    {
        if (std::size_t(index) >= items_.size())
            items_.resize(std::size_t(index) + 1);
        items_[std::size_t(index)] = std::make_unique<T>(form_, name_, index, this, std::forward<Args>(args)...);
        return *items_[std::size_t(index)];
    }

    std::vector<std::unique_ptr<T>> items_;
};

} // namespace forms
