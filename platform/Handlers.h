#pragma once

#include "platform/Messages.h"

#include <QObject>

#include <concepts>

namespace platform {

// Runs a handler. An exception that leaves it is shown in the default error box and goes no
// further.
void RunHandler(std::invocable auto&& handler)
{
    try {
        handler();
    } catch (...) {
        ShowException(std::current_exception());
    }
}

// QObject::connect for our own handlers: no exception of theirs unwinds through Qt's frames.
template <typename Sender, typename Signal, typename Receiver, typename... Arguments>
void Bind(const Sender* sender, Signal signal, Receiver* receiver,
          void (Receiver::*handler)(Arguments...), Qt::ConnectionType type = Qt::DirectConnection)
{
    const auto slot = [receiver, handler](Arguments... arguments) {
        RunHandler([&] { (receiver->*handler)(arguments...); });
    };
    QObject::connect(sender, signal, receiver, slot, type);
}

} // namespace platform
