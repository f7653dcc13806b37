#pragma once

// Drives windows as a user would: typing one character at a time, replacing a field's text,
// picking a material from the list. Also reads a field's text colour.

#include "core/calc/CompressionField.h"
#include "core/calc/SpringTexts.h"
#include "ui/widgets/ErrorReport.h"
#include "ui/widgets/FieldEdit.h"
#include "ui/widgets/MaterialBox.h"
#include "ui/widgets/Resources.h"
#include "ui/windows/TensionWindow.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace helmaro::test {

// The two colours of the design rules.
inline const QColor kRed(255, 0, 0);
inline const QColor kBlack(0, 0, 0);

inline void type(QLineEdit* field, const QString& text)
{
    QTest::keyClicks(field, text);
}

// Selects everything in the field and types over it; an empty text just deletes it.
inline void retype(QLineEdit* field, const QString& text)
{
    field->selectAll();
    if (text.isEmpty()) {
        QTest::keyClick(field, Qt::Key_Delete);
    } else {
        QTest::keyClicks(field, text);
    }
}

inline void pickMaterial(MaterialBox* box, int position)
{
    box->showPopup();
    QAbstractItemView* list = box->view();
    const QRect item = list->visualRect(list->model()->index(position, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
}

inline QColor textColour(const QLineEdit* field)
{
    return field->palette().color(field->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text);
}

// The first worked tension example typed field by field, with the piano wire ("SWP", 8000)
// picked from the list: the spring of the example data file.
inline void typeFirstWorkedExample(TensionWindow* window)
{
    type(window->field(TensionField::d), QStringLiteral("2"));
    type(window->field(TensionField::D2), QStringLiteral("20"));
    type(window->field(TensionField::Na), QStringLiteral("10"));
    type(window->field(TensionField::x1), QStringLiteral("60"));
    type(window->field(TensionField::x2), QStringLiteral("70"));
    pickMaterial(window->materialBox(), 9);
}

// A field of a window by its object name, as automation finds it; the test stops when there
// is none.
// The compression example (SWP, d 2, D2 20, Na 10, Nt 1, x0 50, x1 40) as a window holds it.
inline CompressionTexts compressionExample()
{
    CompressionTexts spring;
    using F = CompressionField;
    for (const auto& [field, text] : {std::pair{F::Material, "SWP"},
                                      {F::ShearModulus, "8000"},
                                      {F::d, "2"},
                                      {F::D2, "20"},
                                      {F::Na, "10"},
                                      {F::Nt, "1"},
                                      {F::x0, "50"},
                                      {F::x1, "40"}}) {
        spring.fields.set(field, text);
    }
    return spring;
}

inline FieldEdit* fieldNamed(const QWidget* window, const char* name)
{
    auto* field = window->findChild<FieldEdit*>(QString::fromLatin1(name));
    if (!field) {
        throw std::runtime_error(std::string("no field named ") + name);
    }
    return field;
}

// A control of a window by its object name and type, as automation finds it; the test stops
// when there is none.
template <class Control>
Control* controlNamed(const QWidget* window, const char* name)
{
    auto* control = window->findChild<Control*>(QString::fromLatin1(name));
    if (!control) {
        throw std::runtime_error(std::string("no control named ") + name);
    }
    return control;
}

// The tension window's hook kind box and hook direction buttons.
inline QCheckBox* hookKindBox(const QWidget* window)
{
    return controlNamed<QCheckBox>(window, "cbxHook");
}
inline QRadioButton* oppositeButton(const QWidget* window)
{
    return controlNamed<QRadioButton>(window, "rbtnTsp1");
}
inline QRadioButton* sameButton(const QWidget* window)
{
    return controlNamed<QRadioButton>(window, "rbtnTsp2");
}

// A fresh calculation window for each test, with the general error report collected
// instead of shown.
template <class Window>
class WindowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        initResources();
        m_window = std::make_unique<Window>();
        ErrorReport::setReporter([this](const QString& text) { m_reports << text; });
    }
    void TearDown() override { ErrorReport::setReporter({}); }

    FieldEdit* f(const char* name) const { return fieldNamed(m_window.get(), name); }
    QString text(const char* name) const { return f(name)->text(); }

    std::map<std::string, QString> texts(std::initializer_list<const char*> names) const
    {
        std::map<std::string, QString> result;
        for (const char* name : names) {
            result[name] = text(name);
        }
        return result;
    }

    std::unique_ptr<Window> m_window;
    QStringList m_reports;
};

} // namespace helmaro::test
