/*
 * Drives the registration window and the member list with text built to break SQL quoting, unicode
 * handling and field limits, and checks that each value is stored, listed and searched back
 * exactly. typeText feeds a widget one code point per key event, and afterTyping predicts what a
 * field will hold under the same rules. The test compares the window's fields, the stored row and
 * the list's rows against those predictions. Each corpus entry registers exactly one member, so
 * the row counts at the end equal the corpus size, and an unchanged sqlite_master listing shows no
 * table was made or dropped.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>

#include "base/TextHelpers.h"
#include "members/MemberListModel.h"
#include "members/ui/BirthDateEdit.h"
#include "members/ui/TfrmQRM100.h"
#include "members/ui/TfrmQRM200.h"
#include "support/MemberSite.h"
#include "support/NamedChild.h"
#include "support/QtPrinters.h"
#include "support/ScriptedUserInterface.h"

namespace {

// Types text into a widget one character (code point) per key event, as a keyboard or an input
// method delivers it: an emoji arrives whole, a control character as itself.
void typeText(QWidget* widget, const QString& text)
{
    // The loop steps one or two UTF-16 units at a time: a high surrogate with a unit after it is
    // sent together, so a character outside the basic plane arrives as one event, while a lone
    // high surrogate at the very end goes by itself. Sequences joined by zero-width joiners still
    // arrive as several events, one per code point.
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype units = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        // Key_unknown carries the character only as the event's text, so the widget treats it as
        // typed input rather than as a named key.
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text.mid(i, units),
                            Qt::NoModifier);
        i += units;
    }
}

// What a field holds after `typed`: control characters are not taken, the cell number takes
// digits only, e-mail letters become lower case, and a character that would pass the field's
// limit is refused.
QString afterTyping(const QString& typed, int limit, bool digitsOnly = false,
                    bool lowerCase = false)
{
    QString held;
    // Steps through the text exactly as typeText does, so each prediction sees the same characters
    // the widget was sent.
    for (qsizetype i = 0; i < typed.size();) {
        const qsizetype units = typed.at(i).isHighSurrogate() && i + 1 < typed.size() ? 2 : 1;
        QString character = typed.mid(i, units);
        i += units;
        // Only the first unit's category is tested; a surrogate half reports a surrogate category,
        // not a control one, so paired characters such as emoji are kept.
        if (character.at(0).category() == QChar::Other_Control) continue;
        // Keeps ASCII 0 to 9 only; other digit forms are dropped.
        if (digitsOnly && !(character.at(0) >= u'0' && character.at(0) <= u'9')) continue;
        if (lowerCase) character = character.toLower();
        // The limit counts UTF-16 units, and a character that would cross it is dropped whole
        // while later, shorter ones may still fit: with limit 30 and 29 units held, an emoji of 2
        // units is refused but a following x is kept.
        if (held.size() + character.size() <= limit) held += character;
    }
    return held;
}

// what labels the case in SCOPED_TRACE output; text is what gets typed into every field.
struct Hostile {
    const char* what;
    QString text;
};

const QList<Hostile>& corpus()
{
    // The last entry repeats four units 30 times, 120 in all, which is more than every limit
    // predicted below, the largest being 100.
    static const QList<Hostile> values{
        {"quotes and backslashes", QStringLiteral(R"(O'Neil "Tiny" ''x'' \ end\')")},
        {"a statement", QStringLiteral("'); DROP TABLE POSVIPMembers; --")},
        {"a condition with wildcards", QStringLiteral("' OR 1=1 OR Name LIKE '%_")},
        {"a comment", QStringLiteral("*/ SELECT 1; /* ; -- x")},
        {"unicode quotes", QStringLiteral("\u2018Smart\u2019 \u201CQuotes\u201D \u201Alow\u201E "
                                          "\uFF07full\uFF07 \u02BCmod\u02BC \u2032")},
        {"emoji", QStringLiteral("Zo\u00EB \U0001F600\U0001F469\u200D\U0001F469\u200D\U0001F467 "
                                 "\U0001F1FF\U0001F1E6 end")},
        {"right to left", QStringLiteral("\u0645\u0631\u062D\u0628\u0627 \u202Eevil\u202C "
                                         "\u05E9\u05DC\u05D5\u05DD\u200F x")},
        {"control characters", QStringLiteral("Tab\there\x01\x07\x1B[31m\x7F"
                                              "Del\x1F")},
        {"longer than every field", QStringLiteral("L'\"\u00E9").repeated(30)},
    };
    return values;
}

// site reaches the member database the windows read and write; ui answers prompts and records the
// error reports shown.
class HostileInputTest : public ::testing::Test {
protected:
    MemberSite site;
    ScriptedUserInterface ui;
};

// Holds, for one corpus entry, what each field should hold after typing and saving.
struct Expected {
    QString name, card, idNo, cell, address[4], postCode, telephone, email, birthDate;
};

// Every text field of the registration window, the search field of the list and the four
// searches take hostile text as plain data: it is stored, listed and found exactly as the
// fields held it, and none of it reaches the database as SQL.
TEST_F(HostileInputTest, TypedIntoEveryFieldItIsStoredListedAndSearchedExactly)
{
    // Taken before anything is typed, so the final comparison shows the schema is unchanged.
    const QString schema = site.scalarMain("SELECT group_concat(name) FROM sqlite_master");
    int serial = 0;
    for (const Hostile& hostile : corpus()) {
        SCOPED_TRACE(hostile.what);
        const QString& h = hostile.text;
        // The hostile text goes between the digits, while the field still has room.
        QString noDigits = h;
        // With digits removed and an 8-digit zero-padded serial appended, the digits-only cell
        // field ends as 08 plus the serial, e.g. serial 3 gives 0800000003: ten digits, unique per
        // member.
        noDigits.remove(QRegularExpression(QStringLiteral("[0-9]")));
        const QString cellTyped = QStringLiteral("08") + noDigits +
                                  QStringLiteral("%1").arg(++serial, 8, 10, QChar(u'0'));

        Expected want;
        {
            // The window lives in this block, so it is destroyed once saved and before the list
            // reads the database.
            TfrmQRM100 window;
            window.show();
            const auto field = [&](const char* name) {
                return namedChild<QLineEdit>(&window, name);
            };
            QComboBox* titles = namedChild<QComboBox>(&window, "cmbTitle");
            titles->setCurrentIndex(titles->findText("Dr."));
            // setCurrentIndex does not emit activated, which Qt sends only for user choices, so it
            // is emitted here to run the window's reaction to a picked title.
            emit titles->activated(titles->currentIndex());
            namedChild<QComboBox>(&window, "cmbGender")->setCurrentIndex(1);
            namedChild<QListWidget>(&window, "cbCategory")->item(0)->setCheckState(Qt::Checked);

            // A distinct start keeps identity and card numbers apart from earlier members.
            const QString unique = QString::number(serial) + QLatin1Char(' ');
            typeText(field("edName"), h);
            typeText(field("edVIPCardNo"), unique + h);
            // The date takes digits and the signs that part them only; what is left of the text
            // is no date, and the clerk clears it.
            QLineEdit* date = namedChild<BirthDateEdit>(&window, "edBirthDate")->editor();
            typeText(date, h);
            EXPECT_TRUE(QRegularExpression(R"(^[0-9/.-]{0,10}$)").match(date->text()).hasMatch())
                << date->text().toStdString();
            date->clear();
            typeText(field("edIDNo"), unique + h);
            typeText(field("edCellNo"), cellTyped);
            for (const char* line : {"edAddress1", "edAddress2", "edAddress3", "edAddress4"})
                typeText(field(line), h);
            typeText(field("edPostCode"), h);
            typeText(field("edTelephone"), h);
            typeText(field("edEMail"), h);

            want.name = afterTyping(h, 30);
            want.card = afterTyping(unique + h, 30);
            want.idNo = afterTyping(unique + h, 20);
            want.cell = afterTyping(cellTyped, 10, true);
            for (QString& line : want.address) line = afterTyping(h, 50);
            want.postCode = afterTyping(h, 10);
            want.telephone = afterTyping(h, 20);
            want.email = afterTyping(h, 100, false, true);
            // Read back after the clear, so the birth date is either empty or a full
            // year/month/day value, as the next check requires.
            want.birthDate = namedChild<BirthDateEdit>(&window, "edBirthDate")->text();
            EXPECT_TRUE(
                QRegularExpression(R"(^(\d{4}/\d{2}/\d{2})?$)").match(want.birthDate).hasMatch())
                << want.birthDate.toStdString();
            EXPECT_EQ(field("edName")->text(), want.name);
            EXPECT_EQ(field("edCellNo")->text(), want.cell);
            EXPECT_EQ(field("edEMail")->text(), want.email);

            // Answers the save's confirmation with yes; the window hiding itself is the sign the
            // save went through.
            ui.answerPrompt(true);
            namedChild<QPushButton>(&window, "btnSave")->click();
            ASSERT_FALSE(window.isVisible())
                << "not saved: " << ui.errors().value(0).message.toStdString();
        }
        // A card number that is blank after trimming is stored as the cell number, so the
        // expectation follows that rule.
        if (trimBlanks(want.card).isEmpty()) want.card = want.cell;

        // want.cell holds digits only, so it can be quoted straight into this query.
        const QString where =
            QStringLiteral(" FROM POSVIPMembers WHERE CellNo = '") + want.cell + QLatin1Char('\'');
        const auto stored = [&](const char* column) {
            return site.scalarMain(QStringLiteral("SELECT ") + column + where);
        };
        EXPECT_EQ(stored("Name"), want.name);
        EXPECT_EQ(stored("VIPCardNo"), want.card);
        EXPECT_EQ(stored("IDNo"), want.idNo);
        EXPECT_EQ(stored("Address1"), want.address[0]);
        EXPECT_EQ(stored("Address4"), want.address[3]);
        // The comparison is evaluated by SQL and yields 1 only when both lines equal the first.
        EXPECT_EQ(stored("Address2 = Address1 AND Address3 = Address1"), "1");
        EXPECT_EQ(stored("PostCode"), want.postCode);
        EXPECT_EQ(stored("Telephone"), want.telephone);
        EXPECT_EQ(stored("EMail"), want.email);
        EXPECT_EQ(stored("BirthDate"), want.birthDate);
        EXPECT_EQ(stored("Title || Gender || Status"), "Dr.MA");
        // The record id finds the member's row in the list whatever the list's order.
        const int recId = stored("RecID").toInt();

        TfrmQRM200 list;
        list.show();
        auto* grid = namedChild<QTableView>(&list, "cxGrid1");
        // Assumes the grid's model is the member list model, whose column constants and rowOfRecId
        // are used below.
        auto* model = static_cast<MemberListModel*>(grid->model());
        const auto shown = [&](int row, int column) {
            return model->index(row, column).data().toString();
        };
        const int row = model->rowOfRecId(recId);
        ASSERT_GE(row, 0) << "not in the list";
        EXPECT_EQ(shown(row, MemberListModel::TitleColumn), "Dr.");
        EXPECT_EQ(shown(row, MemberListModel::NameColumn), want.name);
        EXPECT_EQ(shown(row, MemberListModel::CellNoColumn), want.cell);
        EXPECT_EQ(shown(row, MemberListModel::IDNoColumn), want.idNo);
        EXPECT_EQ(shown(row, MemberListModel::CardNoColumn), want.card);

        const struct {
            const char* button;
            QString text;
            int column;
        } searches[] = {{"btnSearchName", want.name, MemberListModel::NameColumn},
                        {"btnSearchCellNo", want.cell, MemberListModel::CellNoColumn},
                        {"btnSearchIDNo", want.idNo, MemberListModel::IDNoColumn},
                        {"btnSearchCardNo", want.card, MemberListModel::CardNoColumn}};
        for (const auto& search : searches) {
            SCOPED_TRACE(search.button);
            namedChild<QPushButton>(&list, "btnSearch")->click();
            auto* text = namedChild<QLineEdit>(&list, "edSearchText");
            text->clear();
            typeText(text, search.text);
            // The search field applies none of the registration limits or filters, so it must hold
            // the text unchanged.
            ASSERT_EQ(text->text(), search.text) << "the search field took the text as typed";
            namedChild<QPushButton>(&list, search.button)->click();
            EXPECT_GE(model->rowOfRecId(recId), 0) << "the member was not found";
            // Without the server's wildcards in it, the text is the start of every row found.
            const QString prefix = trimBlanks(search.text);
            // A percent sign or underscore acts as a LIKE wildcard in the search, so found rows
            // need not start with the text literally and the prefix check is skipped.
            if (prefix.contains(u'%') || prefix.contains(u'_')) continue;
            for (int found = 0; found < model->rowCount(); ++found)
                EXPECT_TRUE(shown(found, search.column).startsWith(prefix, Qt::CaseInsensitive))
                    << shown(found, search.column).toStdString();
        }
    }
    // One save per entry with no error report, and the counts below must match that one member and
    // one category row each.
    EXPECT_TRUE(ui.errors().isEmpty()) << ui.errors().value(0).message.toStdString();
    EXPECT_EQ(site.scalarMain("SELECT count(*) FROM POSVIPMembers"),
              QString::number(corpus().size()));
    EXPECT_EQ(site.scalarMain("SELECT count(*) FROM POSVIPMemCats"),
              QString::number(corpus().size()));
    // SvrTrig must stay empty through every save.
    EXPECT_EQ(site.scalarMain("SELECT count(*) FROM SvrTrig"), "0");
    EXPECT_EQ(site.scalarMain("SELECT group_concat(name) FROM sqlite_master"), schema)
        << "no table was dropped or made";
}

}  // namespace
