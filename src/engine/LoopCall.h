#pragma once

#include "forms/Control.h"

#include <QString>

#include <vector>

namespace core {
class BaseForm;
}
namespace forms {
class Container;
}

// What one ActionLoop call keeps while it walks a chain, and what each verb
// plugs into the walk. Internal to the engine.
namespace engine {

// Which family the members of a verb's chain belong to; the repair of a broken
// chain follows it.
enum class ChainKind { Buttons, Boxes, Any };

// A member's position in a re-sort: Top, or Left inside a Button Strip.
struct StackRow {
    double position;
    int index;
};

struct LoopCall {
    LoopCall(core::BaseForm& f, const QString& s, const QString& v) : form(f), stag(s), verb(v) {}

    core::BaseForm& form;
    const QString stag;
    const QString verb;
    // What kind of container the chain belongs to, by name.
    QString owner;
    // The container the chain was taken from, when known.
    forms::ControlRef holder;
    // The member being handled; 0 until the first one has been read.
    int index = 0;
    // Kept between members: the previous member placed, or a running count.
    int step = 0;
    // Set by a verb: ends the walk (the after-step runs) ...
    bool stop = false;
    // ... or leaves ActionLoop at once, without the after-step.
    bool leave = false;
    // Positions collected by a re-sort.
    std::vector<StackRow> rows;

    forms::Container* walked() const;
    // The Name of the walked container; empty when unknown.
    QString last() const;
};

// One verb: the before-step, the work on each member and the after-step. A
// verb without an entry walks its chain and does nothing.
struct LoopVerb {
    const char16_t* name;
    ChainKind chain;
    void (*before)(LoopCall&);
    void (*member)(LoopCall&, int index);
    void (*after)(LoopCall&);
};

// The entry of a verb, exact case; null for any other text.
const LoopVerb* FindLoopVerb(const QString& verb);

} // namespace engine
