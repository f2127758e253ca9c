// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <stdexcept>

// An embedded resource is missing or damaged. The program cannot run without
// its resources, so start-up turns this into a message and a failed exit.
class AssetError : public std::runtime_error {
public:
    explicit AssetError(const QString& what)
        : std::runtime_error(what.toStdString()), m_message(what) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};
