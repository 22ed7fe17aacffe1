#include "bench/EngineResults.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

double toNanoseconds(double value, const QString& unit) {
    if (unit == QLatin1String("us")) {
        return value * 1e3;
    }
    if (unit == QLatin1String("ms")) {
        return value * 1e6;
    }
    if (unit == QLatin1String("s")) {
        return value * 1e9;
    }
    return value;
}

} // namespace

EngineResults EngineResults::load(const QString& path) {
    EngineResults results;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return results;
    }
    const QJsonArray runs = QJsonDocument::fromJson(file.readAll())["benchmarks"].toArray();
    QHash<QString, double> single;
    for (const QJsonValue& value : runs) {
        const QJsonObject run = value.toObject();
        if (run.contains(QLatin1String("error_occurred")) &&
            run[QLatin1String("error_occurred")].toBool()) {
            continue;
        }
        const QString name = run[QLatin1String("run_name")].toString();
        const double nanoseconds = toNanoseconds(run[QLatin1String("real_time")].toDouble(),
                                                 run[QLatin1String("time_unit")].toString());
        const QString type = run[QLatin1String("run_type")].toString();
        if (type == QLatin1String("aggregate") &&
            run[QLatin1String("aggregate_name")].toString() == QLatin1String("median")) {
            results.m_nanoseconds.insert(name, nanoseconds);
        } else if (type == QLatin1String("iteration")) {
            single.insert(name, nanoseconds);
        }
    }
    for (auto run = single.cbegin(); run != single.cend(); ++run) {
        if (!results.m_nanoseconds.contains(run.key())) {
            results.m_nanoseconds.insert(run.key(), run.value());
        }
    }
    return results;
}
