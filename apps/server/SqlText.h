#pragma once

// SQL as SQLite keeps it in its schema.
namespace Server::SqlText {

/// The statement in a form in which two texts of one definition are alike: outside quoted text in lower case, one space
/// for each run of white space and none beside a parenthesis, a comma or a semicolon, and a name in double quotes
/// without them where it needs none. Text in single quotes stays as it is.
std::string Normalised(std::string_view sql);

/// The statement normalised, and of a table, the constraints of the table after its columns in the order of their text:
/// SQLite appends a column that is added later after the constraints, and the table is the same as one that defines it
/// among the other columns.
std::string Comparable(std::string_view sql);

} // namespace Server::SqlText
