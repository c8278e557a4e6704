/*
 * Data-driven QtTest checks of text helpers: string substitution, accent and special-character
 * removal, small string and QVariant helpers, CP1252 encoding both ways, picture-based number
 * formatting, and turning named SQL parameters into numbered ones. Each `_data` slot declares
 * columns and adds named rows. QtTest then runs the slot of the same name once per row, and QFETCH
 * reads that row's values. The slots share no state.
 */
#include "frame/Cp1252.h"
#include "frame/FormatSettings.h"
#include "frame/TextHelpers.h"
#include "frame/db/NamedSql.h"

#include <QtTest>

using namespace norda;

class TextHelpersTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void substituiTexto_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("searched");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("expected");
        QTest::newRow("remove semicolons") << "a;b;c" << ";" << "" << "abc";
        // After a match the scan resumes past it, so "aa" matches once in "aaa" and the last "a"
        // stays.
        QTest::newRow("no overlap") << "aaa" << "aa" << "b" << "ba";
        // Inserted text is not searched again, so "a" to "aa" ends after one pass instead of
        // growing forever.
        QTest::newRow("replacement not rescanned") << "ab" << "a" << "aa" << "aab";
        // An empty search string leaves the text unchanged rather than matching between every
        // character.
        QTest::newRow("empty searched") << "abc" << "" << "x" << "abc";
        QTest::newRow("absent") << "abc" << "z" << "x" << "abc";
    }
    void substituiTexto()
    {
        QFETCH(QString, text);
        QFETCH(QString, searched);
        QFETCH(QString, replacement);
        QFETCH(QString, expected);
        QCOMPARE(norda::substituiTexto(text, searched, replacement), expected);
    }

    void removeAcentos_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("specials");
        QTest::addColumn<QString>("expected");
        // With the flag set, the comma and parentheses go while the hyphen and digits stay.
        QTest::newRow("example with specials") << "São João, 12-A (fundos)" << true << "Sao Joao 12-A fundos";
        // The whole accented range of Latin-1: listed letters lose their accent and keep their case
        // (Ç is C, Ú is U); the others stay as they are.
        QTest::newRow("Latin-1 accented range keeps the case")
            << "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞßàáâãäåæçèéêëìíîïðñòóôõöøùúûüýþÿ" << false
            << "AAAAAÅÆCEEÊËIIÎÏÐNOOOOOØUUÛUÝÞßaaaaaåæceeêëiiîïðnoooooøuuûuýþÿ";
        QTest::newRow("letters outside the table stay") << "êÊîû" << false << "êÊîû";
        QTest::newRow("specials kept without flag") << "a@b" << false << "a@b";
        QTest::newRow("kept punctuation") << "R. 1/2 - d'Ávila" << true << "R. 1/2 - d'Avila";
        // With the flag set, every character listed here is dropped, some letters among them,
        // leaving only "x".
        QTest::newRow("all specials") << "<>!@#$%¨&*()_+={}[]?;:,|\"~^´`æÆø£Øƒªº¿®½¼ßµþýÝx" << true << "x";
    }
    void removeAcentos()
    {
        QFETCH(QString, text);
        QFETCH(bool, specials);
        QFETCH(QString, expected);
        QCOMPARE(norda::removeAcentos(text, specials), expected);
    }

    void smallHelpers()
    {
        QCOMPARE(soNumeros("12.345-678/0001"), QString("123456780001"));
        QCOMPARE(espacos(3), QString("   "));
        // A negative count yields an empty string rather than failing.
        QCOMPARE(espacos(-1), QString());
        QCOMPARE(trocaCaractere("a.b.c", '.', ','), QString("a,b,c"));
        QCOMPARE(nvlVariant(QVariant(), 5).toInt(), 5);
        // Only an invalid QVariant takes the default; a valid zero is kept.
        QCOMPARE(nvlVariant(0, 5).toInt(), 0);
    }

    void cp1252_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("ascii") << "ABC 123" << QByteArray("ABC 123");
        QTest::newRow("latin-1 range") << "Ação" << QByteArray("A\xe7\xe3o");
        QTest::newRow("euro and quotes") << "€“”" << QByteArray("\x80\x93\x94");
        // The bytes the code page leaves undefined, read and written as Windows does.
        QTest::newRow("undefined bytes") << QString::fromUtf16(u"a\u0081\u008D\u008F\u0090\u009Dz")
                                         << QByteArray("a\x81\x8D\x8F\x90\x9Dz");
        QTest::newRow("outside the code page") << "a☃b" << QByteArray("a?b");
        // A character beyond the 16-bit range is two UTF-16 units, yet it becomes a single '?'.
        QTest::newRow("astral character is one ?") << QString::fromUtf8("x\xF0\x9F\x98\x80y") << QByteArray("x?y");
    }
    void cp1252()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, expected);
        QCOMPARE(toCp1252(text), expected);
        // '?' marks a character the code page cannot hold, so rows containing it skip the decoding
        // check: the original text cannot come back.
        if (!expected.contains('?'))
            QCOMPARE(fromCp1252(expected), text);
    }

    void formatFloat_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        // The picture uses ',' for grouping and '.' for the decimal point; the output swaps them,
        // so 1234567.891 gives "1.234.567,89".
        QTest::newRow("weight") << "##,##0.00" << 1234567.891 << "1.234.567,89";
        QTest::newRow("small weight") << "##,##0.00" << 0.5 << "0,50";
        // With no decimals in the picture, 2.5 rounds up to 3.
        QTest::newRow("volumes") << "##,##0" << 2.5 << "3";
        QTest::newRow("required digits") << "000" << 3.0 << "003";
        QTest::newRow("footer") << "Total:,0" << 12345.0 << "Total:12.345";
        QTest::newRow("negative") << "0.00" << -1.006 << "-1,01";
        // -0.001 rounds to zero and prints without a minus sign.
        QTest::newRow("negative to zero") << "0.00" << -0.001 << "0,00";
        // Rounding 999999.995 carries into a new digit and a new group, giving "1.000.000,00".
        QTest::newRow("carry") << ",0.00" << 999999.995 << "1.000.000,00";
        QTest::newRow("optional digits") << "0.##" << 12.5 << "12,5";
    }
    // The picture laid over a double and over the same number's exact decimal text gives one text.
    void formatFloat()
    {
        QFETCH(QString, picture);
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(FormatSettings::current().formatFloat(picture, value), expected);
        // FloatingPointShortest writes the shortest decimal text that reads back as the same
        // double, e.g. "999999.995", so both overloads see the same digits.
        QCOMPARE(FormatSettings::current().formatFloat(picture, QString::number(value, 'f', QLocale::FloatingPointShortest)),
                 expected);
    }

    void namedSql_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("numbered");
        QTest::addColumn<QStringList>("names");
        // Names are upper-cased and numbered in order of appearance.
        QTest::newRow("plain") << "a = :x and b = :Y_1" << "a = $1 and b = $2" << QStringList{"X", "Y_1"};
        // The "::" of a cast is not taken as a parameter.
        QTest::newRow("cast") << "d::date = :d" << "d::date = $1" << QStringList{"D"};
        QTest::newRow("quoted") << "':x' || \":y\" || :z" << "':x' || \":y\" || $1" << QStringList{"Z"};
        QTest::newRow("comments kept") << "-- it's :a\n/* :b ' /* :n */ */ :c" << "-- it's :a\n/* :b ' /* :n */ */ $1"
                                       << QStringList{"C"};
        // Text inside $tag$ … $tag$ and $$ … $$ bodies is skipped, so only ":b" between them is
        // numbered.
        QTest::newRow("dollar body") << "$f$ :a $f$ :b $$?:c$$" << "$f$ :a $f$ $1 $$?:c$$" << QStringList{"B"};
        // In E'' strings a backslash escapes the next character, so \' does not end the string.
        QTest::newRow("escape string") << "E'it\\'s :a' || e'\\\\' || :b" << "E'it\\'s :a' || e'\\\\' || $1"
                                       << QStringList{"B"};
        // In a plain string a backslash is ordinary, so the quote after it closes the string.
        QTest::newRow("plain string keeps backslash") << "'a\\' || :b" << "'a\\' || $1" << QStringList{"B"};
        QTest::newRow("name ending in e") << "name'x' :a" << "name'x' $1" << QStringList{"A"};
        QTest::newRow("dollar inside a name") << "a$b$ :x" << "a$b$ $1" << QStringList{"X"};
        // A repeated name gets a new number each time, and `names` holds it twice.
        QTest::newRow("repeat and numeric") << ":1 + :1" << "$1 + $2" << QStringList{"1", "1"};
    }
    void namedSql()
    {
        QFETCH(QString, sql);
        QFETCH(QString, numbered);
        QFETCH(QStringList, names);
        const db::NamedSql parsed = db::parseNamedSql(sql);
        QCOMPARE(parsed.numbered, numbered);
        QCOMPARE(parsed.names, names);
    }
};

QTEST_GUILESS_MAIN(TextHelpersTest)
#include "tst_text_helpers.moc"
