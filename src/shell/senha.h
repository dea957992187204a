// Users' passwords are kept only as salted scrypt hashes: "scrypt$<cost>$<salt>$<hash>".
#pragma once

#include <QString>

namespace velvora {

// A different text every time, even for the same password.
QString HashDaSenha(const QString& senha);
// False too when `hash` is not one of ours.
bool SenhaConfere(const QString& senha, const QString& hash);

} // namespace velvora
