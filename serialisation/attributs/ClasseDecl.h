#pragma once
// Declaration classes (comparers, serialisers and text forms declared for a
// type) are used as classes: their operations are class-level, some virtual
// per class. In C++ such a class is one shared instance of it, and its class
// reference is that instance's address.

namespace vx {

template <class D>
const D& ClasseDe() {
    static const D classe;
    return classe;
}

}  // namespace vx
