// Users' passwords are kept only as salted scrypt hashes: "scrypt$<cost>$<salt>$<hash>".
#pragma once

#include <QString>

namespace velvora {

// A different text every time, even for the same password.
QString HashDaSenha(const QString& senha);
// Whether the text has the form of our hashes, as opposed to one kept some other way.
bool EHashDeSenha(const QString& texto);
// False too when `hash` is not one of ours.
bool SenhaConfere(const QString& senha, const QString& hash);

} // namespace velvora
