// What the tables of rejection rules are made of. A table is a function that gives its rows in the order in which
// the authority runs them, each with whether the note breaks it.
#pragma once

#include "dfe/nfe/regras/regras.h"

namespace velvora::nfe::regras {

struct Regra {
    bool violada;
    const char* mensagem;
};

using Tabela = std::vector<Regra>;

/// How the note reaches the authority.
struct Recepcao {
    int codigoUF;
    TdfeTipoAmbiente ambiente;
    TdfeTipoEmissao formaEmissao;
    QDateTime agora;

    /// An absent moment is neither.
    bool NoFuturo(const QDateTime& momento) const { return momento.isValid() && momento > agora; }
    bool Antigo(const QDateTime& momento) const { return momento.isValid() && momento.addDays(kPrazo) < agora; }

    static constexpr int kPrazo = 30; ///< days
};

Tabela DaIdentificacao(const TNFe& nota, const Recepcao& recepcao);
Tabela DasPartes(const TNFe& nota);
Tabela DaNFCe(const TNFe& nota, const Recepcao& recepcao);
Tabela DaNFe(const TNFe& nota, const Recepcao& recepcao);
Tabela DoAutorizado(const TautXML& autorizado);
Tabela DoItem(const TNFe& nota, const TDet& item);
Tabela DosTotais(const TNFe& nota);

constexpr bool EhUmDe(auto valor, auto... opcoes)
{
    return ((valor == opcoes) || ...);
}

/// Whether any of the texts holds more than blanks.
bool Preenchido(const auto&... textos)
{
    return (!textos.trimmed().isEmpty() || ...);
}

/// Whether any of the amounts is above zero.
bool Positivo(auto... valores)
{
    return ((valores > 0) || ...);
}

/// The state's code, with which a municipality's begins.
inline int UFDoMunicipio(int codigo)
{
    return QString::number(codigo).left(2).toInt();
}

} // namespace velvora::nfe::regras
