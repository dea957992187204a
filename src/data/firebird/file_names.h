// How Firebird spells the name of a database file.
#pragma once

namespace velvora::firebird {

// Qt's file names are always UTF-8, but Firebird converts them to the character set of the process's locale, and
// under "C" refuses a folder such as "São João". Must run before the first attachment.
void UseUtf8FileNames();

} // namespace velvora::firebird
