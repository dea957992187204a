// What the writers of every family do alike with a party: where its address lies, and its state registration.
#pragma once

#include <QString>

namespace velvora::dfe {

struct Localidade {
    int cMun = 0;
    QString xMun, UF;
};

/// A country other than Brazil; 0 stands for Brazil.
bool NoExterior(int cPais);

/// Abroad, the city 9999999 "EXTERIOR" in the state "EX". In Brazil, on request, the city's name as the first line
/// of the file prefixo + "MunIBGE-UF35.txt" (by the state's code) that holds the city's code gives it, with the code
/// taken out; the address's own name when no line does.
Localidade DefinirLocalidade(Localidade local, int cPais, bool normatizarMunicipios, const QString& prefixo);

/// A state registration is written as its digits, unless it says "ISENTO".
QString InscricaoEstadual(const QString& inscricao);

} // namespace velvora::dfe
