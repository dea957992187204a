// What stands for one place and one time, as a guard of a scope or one end of a link: neither copied nor moved.
//
//     class Guarda : SemCopia { ... };
#pragma once

namespace velvora {

class SemCopia {
public:
    SemCopia(const SemCopia&) = delete;
    SemCopia& operator=(const SemCopia&) = delete;

protected:
    SemCopia() = default;
    ~SemCopia() = default;
};

} // namespace velvora
