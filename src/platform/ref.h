#pragma once

#include "exceptions.h"

#include <string_view>

namespace platform {

// A non-owning pointer to a control or window that may be missing. Using a missing one raises
// the nil-object exception at that very step, naming what was missing.
template <class T> class Ref {
public:
    Ref(T *object, std::string_view name) : m_object(object), m_name(name) {}

    T *operator->() const { return get(); }
    T &operator*() const { return *get(); }
    T *get() const
    {
        if (!m_object)
            throw NilObjectException(
                QStringLiteral("%1 is Nil")
                    .arg(QLatin1StringView(m_name.data(), qsizetype(m_name.size()))));
        return m_object;
    }
    T *data() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    T *m_object;
    std::string_view m_name;
};

} // namespace platform
