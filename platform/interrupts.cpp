#include "platform/interrupts.h"

#include <array>
#include <atomic>

#ifdef _WIN32
#include <stdio.h>
#include <windows.h>
#else
#include <csignal>
#include <unistd.h>
#endif

namespace platform {

namespace {

// Lock-free, so the handler may read it at any moment: a slot is armed only once its name is whole.
struct Slot {
    std::atomic<int> state{0}; // 0 free, 1 being filled or emptied, 2 armed
    const std::filesystem::path::value_type* name = nullptr;
};
std::array<Slot, 8> slots;

void RemoveRegisteredFiles() {
    for (auto& slot : slots) {
        if (slot.state.load(std::memory_order_acquire) != 2) continue;
#ifdef _WIN32
        _wremove(slot.name);
#else
        unlink(slot.name); // async-signal-safe
#endif
    }
}

#ifdef _WIN32
BOOL WINAPI OnConsoleEvent(DWORD) {
    RemoveRegisteredFiles();
    return FALSE; // the default handler ends the program
}
#else
void OnSignal(int signal) {
    RemoveRegisteredFiles();
    // SA_RESETHAND restored the default: the signal, blocked while we run, ends the program as
    // soon as we return, with the status the caller expects from it.
    raise(signal);
}
#endif

} // namespace

void InstallInterruptHandlers() {
#ifdef _WIN32
    SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
#else
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction current = {};
        if (sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) continue;
        struct sigaction action = {};
        action.sa_handler = OnSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND;
        sigaction(signal, &action, nullptr);
    }
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

int RegisterTemporaryFile(const std::filesystem::path::value_type* nativeName) {
    for (size_t i = 0; i < slots.size(); ++i) {
        int expected = 0;
        if (!slots[i].state.compare_exchange_strong(expected, 1, std::memory_order_acq_rel)) continue;
        slots[i].name = nativeName;
        slots[i].state.store(2, std::memory_order_release);
        return static_cast<int>(i);
    }
    return -1;
}

void UnregisterTemporaryFile(int slot) {
    if (slot < 0 || slot >= static_cast<int>(slots.size())) return;
    slots[size_t(slot)].state.store(1, std::memory_order_release);
    slots[size_t(slot)].name = nullptr;
    slots[size_t(slot)].state.store(0, std::memory_order_release);
}

} // namespace platform
