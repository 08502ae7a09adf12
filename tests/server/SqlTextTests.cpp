/*
 * Holds one CREATE TABLE text against a table of variants and checks whether SqlText::Comparable
 * gives both the same string. Variants that differ in case, spacing, needless quotes or the place
 * of the constraints must compare alike, and those that define another table must not. A new rule
 * of comparison needs one more row, with the answer expected of it.
 */
#include "server/SqlText.h"

namespace Server {
namespace {

TEST(SqlTextTest, TwoTextsOfOneDefinitionCompareAlikeAndAnyOtherDefinitionDoesNot) {
    // The two spaces in 'A  b' matter: a comparison that squeezed spacing or folded case inside
    // quotes would wrongly match the row that has 'a b'.
    const std::string_view table =
        "CREATE TABLE t (\n    a TEXT NOT NULL,\n    b TEXT DEFAULT 'A  b',\n    UNIQUE (a, b))";
    struct Case {
        std::string_view Name;
        std::string_view Sql;
        bool IsAlike;
    };
    const std::vector<Case> cases{
        {"in other case and spacing", "create table T(A text not null , B text default 'A  b',unique(A,B))", true},
        {"with names in double quotes, as a renamed table has them",
         R"(CREATE TABLE "t" ("a" TEXT NOT NULL, b TEXT DEFAULT 'A  b', UNIQUE ("a", b)))", true},
        {"with a column added later, after the constraints",
         "CREATE TABLE t (a TEXT NOT NULL, UNIQUE (a, b), b TEXT DEFAULT 'A  b')", true},
        {"with other text in quotes", "CREATE TABLE t (a TEXT NOT NULL, b TEXT DEFAULT 'a b', UNIQUE (a, b))", false},
        {"with a name in quotes that keep its case",
         R"(CREATE TABLE t ("A b" TEXT NOT NULL, b TEXT DEFAULT 'A  b', )"
         R"(UNIQUE (a, b)))",
         false},
        {"with a check", "CREATE TABLE t (a TEXT NOT NULL, b TEXT DEFAULT 'A  b', UNIQUE (a, b), CHECK (a <> b))",
         false},
        {"with a generated column",
         "CREATE TABLE t (a TEXT NOT NULL, b TEXT DEFAULT 'A  b', c AS (a || b), UNIQUE (a, b))", false},
        {"with its columns in another order", "CREATE TABLE t (b TEXT DEFAULT 'A  b', a TEXT NOT NULL, UNIQUE (a, b))",
         false},
        {"without rowid", "CREATE TABLE t (a TEXT NOT NULL, b TEXT DEFAULT 'A  b', UNIQUE (a, b)) WITHOUT ROWID",
         false},
    };
    for (const Case& other : cases) {
        SCOPED_TRACE(other.Name);
        // IsAlike is compared with the outcome, so one line serves both kinds of row. Both
        // comparable texts are printed, since the check itself would show no more than true or
        // false.
        EXPECT_EQ(SqlText::Comparable(other.Sql) == SqlText::Comparable(table), other.IsAlike)
            << SqlText::Comparable(other.Sql) << "\n"
            << SqlText::Comparable(table);
    }
}

} // namespace
} // namespace Server
