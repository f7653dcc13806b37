#include "ui/windows/CheckSettingsStore.h"

#include "core/calc/NumberText.h"

#include <QSettings>

namespace helmaro {

namespace {

std::optional<Extended> positive(const QString& text)
{
    const std::optional<Extended> value = parseNumberText(text.toStdString());
    return value && *value > 0 ? value : std::nullopt;
}

template <class Choice, std::size_t N>
Choice chosen(const std::array<ChoiceName<Choice>, N>& names, int index)
{
    return names[index >= 0 && static_cast<std::size_t>(index) < N ? static_cast<std::size_t>(index) : 0]
        .choice;
}

} // namespace

StoredCheckSettings loadCheckSettings()
{
    QSettings store;
    store.beginGroup(QStringLiteral("checks"));
    const StoredCheckSettings defaults;
    StoredCheckSettings stored;
    stored.ends = store.value(QStringLiteral("ends"), defaults.ends).toInt();
    stored.endForm = store.value(QStringLiteral("endForm"), defaults.endForm).toInt();
    stored.coiling = store.value(QStringLiteral("coiling"), defaults.coiling).toInt();
    stored.loading = store.value(QStringLiteral("loading"), defaults.loading).toInt();
    stored.frequency = store.value(QStringLiteral("frequency")).toString();
    stored.hookRadius = store.value(QStringLiteral("hookRadius")).toString();
    stored.loopRadius = store.value(QStringLiteral("loopRadius")).toString();
    return stored;
}

void saveCheckSettings(const StoredCheckSettings& stored)
{
    QSettings store;
    store.beginGroup(QStringLiteral("checks"));
    store.setValue(QStringLiteral("ends"), stored.ends);
    store.setValue(QStringLiteral("endForm"), stored.endForm);
    store.setValue(QStringLiteral("coiling"), stored.coiling);
    store.setValue(QStringLiteral("loading"), stored.loading);
    store.setValue(QStringLiteral("frequency"), stored.frequency);
    store.setValue(QStringLiteral("hookRadius"), stored.hookRadius);
    store.setValue(QStringLiteral("loopRadius"), stored.loopRadius);
}

CheckSettings checkSettingsOf(const StoredCheckSettings& stored)
{
    CheckSettings settings;
    if (stored.ends >= 0 && static_cast<std::size_t>(stored.ends) < kEndConditions.size()) {
        settings.endCondition = stored.ends + 1;
    }
    settings.endForm = chosen(kEndForms, stored.endForm);
    settings.coiling = chosen(kCoilings, stored.coiling);
    settings.loading = chosen(kLoadings, stored.loading);
    settings.forcingFrequency = positive(stored.frequency);
    settings.hookBendRadius = positive(stored.hookRadius);
    settings.hookLoopRadius = positive(stored.loopRadius);
    return settings;
}

CheckSettings rememberedCheckSettings()
{
    return checkSettingsOf(loadCheckSettings());
}

} // namespace helmaro
