#pragma once

#include <QString>
#include <stdexcept>

namespace forms {

// The classic run-time errors the behaviour relies on, by number.
enum ErrorNumber : int {
    errInvalidCall = 5,
    errOverflow = 6,
    errTypeMismatch = 13,
    errBadFileName = 52,
    errDeviceUnavailable = 68,
    errPathNotFound = 76,
    errInvalidPropertyValue = 380,
    errInvalidPropertyIndex = 381,
    errNoSuchElement = 340,
    errNotAnArray = 343,
    errAlreadyLoaded = 360,
    errDesignTimeUnload = 362,
    errIndexOutOfBounds = 35600,
    errElementNotFound = 35601,
    errKeyNotUnique = 35602,
};

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, QString description);

    // The classic error with its usual description.
    static RuntimeError classic(int number, const QString& detail = {});

    int number() const { return number_; }
    const QString& description() const { return description_; }

private:
    int number_;
    QString description_;
};

// Runs one step of a sequence that goes on past a classic error: a step
// that cannot be done does nothing.
template <class Step>
void ResumeNext(Step&& step)
{
    try {
        step();
    } catch (const RuntimeError&) {
    }
}

} // namespace forms
