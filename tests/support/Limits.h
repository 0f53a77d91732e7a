#pragma once

#include <QScopeGuard>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>

// Ways to make the system refuse something, even to root.
namespace support {

auto WithLimit(auto resource, rlim_t limit, auto&& work)
{
    rlimit usual{};
    getrlimit(resource, &usual);
    const auto restore = qScopeGuard([&] { setrlimit(resource, &usual); });
    const rlimit lowered{limit, usual.rlim_max};
    setrlimit(resource, &lowered);
    return work();
}

// Makes the permissions of files hold for this thread.
auto WithoutPrivileges(auto&& work)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> usual{};
    syscall(SYS_capget, &header, usual.data());
    const auto restore = qScopeGuard([&] { syscall(SYS_capset, &header, usual.data()); });
    auto lowered = usual;
    lowered[0].effective = 0;
    syscall(SYS_capset, &header, lowered.data());
    return work();
}

} // namespace support
