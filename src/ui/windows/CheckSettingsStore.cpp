/*
 * Keeps the settings of the engineering checks between runs and turns them into the values the
 * checks calculate with. Settings are stored as entered, in one group for each spring kind, while
 * the modulus and density of materials outside the list are kept by material name in a map common
 * to both kinds. Loading gives back the raw entries, which a window can show unchanged;
 * checkSettingsOf then applies the ranges and falls back to a default or to no value.
 */
#include "ui/windows/CheckSettingsStore.h"

#include "core/calc/NumberText.h"
#include "ui/widgets/FormBuilder.h"

#include <QSettings>
#include <QStringList>
#include <QVariantMap>

namespace helmaro {

namespace {

// Lies outside the two groups, so it must be read and written with no group open.
const QString kWireData = QStringLiteral("wireData");

QString groupOf(SpringKind kind)
{
    return kind == SpringKind::Tension ? QStringLiteral("tensionChecks")
                                       : QStringLiteral("compressionChecks");
}

// A field's value within its range; none for a field that is empty or holds what cannot be,
// which its window marks.
std::optional<Extended> valueIn(const QString& text, SettingRange range)
{
    // The result has two layers: a refused text has no outer value, and an empty one is accepted
    // but holds none inside. Both come out as no value.
    const auto value = settingValue(text.toStdString(), {}, range, EmptySetting::None);
    return value ? value.value() : std::nullopt;
}

// Finds the choice whose name was stored. A name that matches none of the table's, such as an
// empty one, gives the fallback.
template <class Choice, std::size_t N>
Choice chosen(const std::array<ChoiceName<Choice>, N>& names, const QString& name, Choice fallback)
{
    for (const auto& named : names) {
        if (toQString(named.name) == name) {
            return named.choice;
        }
    }
    return fallback;
}

template <class Choice, std::size_t N>
QString nameOf(const std::array<ChoiceName<Choice>, N>& names, Choice choice)
{
    return toQString(choiceName(names, choice).name);
}

} // namespace

// Reads only the entries of the given kind; those of the other kind keep their initial values. An
// entry that was not saved yet comes back as its default, or as empty text where there is none.
StoredCheckSettings loadCheckSettings(SpringKind kind, const std::string& material)
{
    QSettings store;
    const CheckSettings defaults;
    StoredCheckSettings stored;
    store.beginGroup(groupOf(kind));
    if (kind == SpringKind::Compression) {
        stored.endCondition = store.value(QStringLiteral("endCondition"), defaults.endCondition).toInt();
        stored.endForm =
            store.value(QStringLiteral("endForm"), nameOf(kEndForms, defaults.endForm)).toString();
        stored.coiling =
            store.value(QStringLiteral("coiling"), nameOf(kCoilings, defaults.coiling)).toString();
        stored.loading =
            store.value(QStringLiteral("loading"), nameOf(kLoadings, defaults.loading)).toString();
        stored.secondLength = store.value(QStringLiteral("secondLength")).toString();
    } else {
        stored.hookRadius = store.value(QStringLiteral("hookRadius")).toString();
        stored.loopRadius = store.value(QStringLiteral("loopRadius")).toString();
    }
    stored.frequency = store.value(QStringLiteral("frequency")).toString();
    stored.grade = store.value(QStringLiteral("grade"), stored.grade).toInt();
    // The group must be closed before the wire data is read, or the key would be looked up inside
    // the group, where saveWireFigure does not write it.
    store.endGroup();
    if (!isListedMaterial(material)) {
        const QStringList wire = store.value(kWireData).toMap().value(toQString(material)).toStringList();
        // The modulus is stored first and the density second. QStringList::value gives an empty
        // text for a missing place, so an unknown material leaves both empty.
        stored.modulus = wire.value(0);
        stored.density = wire.value(1);
    }
    return stored;
}

// Writes the texts without checking them, as checkSettingsOf does that on the way back. Modulus
// and density are left out here, since they belong to the material and go through saveWireFigure.
void saveCheckSettings(SpringKind kind, const StoredCheckSettings& stored)
{
    QSettings store;
    store.beginGroup(groupOf(kind));
    if (kind == SpringKind::Compression) {
        store.setValue(QStringLiteral("endCondition"), stored.endCondition);
        store.setValue(QStringLiteral("endForm"), stored.endForm);
        store.setValue(QStringLiteral("coiling"), stored.coiling);
        store.setValue(QStringLiteral("loading"), stored.loading);
        store.setValue(QStringLiteral("secondLength"), stored.secondLength);
    } else {
        store.setValue(QStringLiteral("hookRadius"), stored.hookRadius);
        store.setValue(QStringLiteral("loopRadius"), stored.loopRadius);
    }
    store.setValue(QStringLiteral("frequency"), stored.frequency);
    store.setValue(QStringLiteral("grade"), stored.grade);
}

void saveWireFigure(const std::string& material, WireFigure figure, const QString& text)
{
    // Figures are kept only for a named material outside the list, matching loadCheckSettings,
    // which does not look for a listed one.
    if (material.empty() || isListedMaterial(material)) {
        return;
    }
    QSettings store;
    QVariantMap wire = store.value(kWireData).toMap();
    const QString name = toQString(material);
    QStringList figures = wire.value(name).toStringList();
    // Both places must exist before one is assigned by index, as a new material starts with an
    // empty list.
    while (figures.size() < 2) {
        figures << QString();
    }
    figures[figure == WireFigure::Modulus ? 0 : 1] = text;
    // The joined text is empty only when both figures are, and then the material's entry is
    // dropped. With just a density entered, the entry stays and its modulus place is empty.
    if (figures.join(QString()).isEmpty()) {
        wire.remove(name);
    } else {
        wire.insert(name, figures);
    }
    // The map is stored as one value, so changing one figure means writing all the materials back.
    store.setValue(kWireData, wire);
}

CheckSettings checkSettingsOf(SpringKind kind, const StoredCheckSettings& stored)
{
    CheckSettings settings;
    if (kind == SpringKind::Compression) {
        // End conditions count from 1, so 0 or a number past the table's size leaves the default
        // in place.
        if (stored.endCondition >= 1 &&
            static_cast<std::size_t>(stored.endCondition) <= kEndConditions.size()) {
            settings.endCondition = stored.endCondition;
        }
        settings.endForm = chosen(kEndForms, stored.endForm, settings.endForm);
        settings.coiling = chosen(kCoilings, stored.coiling, settings.coiling);
        settings.loading = chosen(kLoadings, stored.loading, settings.loading);
        // The stored modulus is used for compression only, whereas the density further down serves
        // both kinds.
        settings.youngsModulus = valueIn(stored.modulus, kModulusRange);
        settings.secondLength = valueIn(stored.secondLength, kLengthRange);
    } else {
        settings.hookBendRadius = valueIn(stored.hookRadius, kRadiusRange);
        settings.hookLoopRadius = valueIn(stored.loopRadius, kRadiusRange);
    }
    settings.forcingFrequency = valueIn(stored.frequency, kFrequencyRange);
    settings.density = valueIn(stored.density, kDensityRange);
    // A number that names no tolerance grade gives the default grade.
    settings.grade = toleranceGradeNumbered(stored.grade).value_or(kDefaultToleranceGrade);
    return settings;
}

CheckSettings rememberedCheckSettings(SpringKind kind, const std::string& material)
{
    return checkSettingsOf(kind, loadCheckSettings(kind, material));
}

} // namespace helmaro
