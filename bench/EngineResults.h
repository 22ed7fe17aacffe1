#pragma once

#include <QHash>
#include <QString>

// The engine benchmark's figures, read from its JSON output
// (--benchmark_out_format=json): the median when it ran repetitions, else the one run.
class EngineResults {
public:
    // Empty when the file cannot be read.
    static EngineResults load(const QString& path);

    bool isEmpty() const { return m_nanoseconds.isEmpty(); }

    // 0 when the benchmark is not in the file.
    double nanoseconds(const QString& name) const { return m_nanoseconds.value(name); }

private:
    QHash<QString, double> m_nanoseconds;
};
