// What the blocks of the EFD-Contribuições file share: the registers that recur in each, and a few rules.
#pragma once

#include "sped/codigos_comuns.h"
#include "sped/contribuicoes/codigos.h"
#include "sped/contribuicoes/cst.h"
#include "sped/registro.h"

namespace velvora::sped::contribuicoes {

using sped::TVEVaIndFrt;
using sped::TVEVaIndMov;
using sped::TVEVaTipoItem;

template <class Enumeracao>
QString TextoDoCodigo(Enumeracao valor)
{
    return CodigoDe(Codigos(valor), valor);
}

/// A cancelled or denied document, or a voided number.
bool Anulado(TVEVaCodSit situacao);

void ConferirEstabelecimento(const Geracao& geracao, char bloco, const QString& cnpj);
/// Reports a document model that does not occur in the text `aceitos`.
void ConferirModelo(const Geracao& geracao, Codigo registro, const QString& modelo, QStringView aceitos);

/// The X010 of a block: the establishment to which the registers under it belong.
template <char bloco>
struct Estabelecimento : Registro {
    static constexpr bool permanente = true;
    TextoDoRegistro CNPJ;

    void Conferir(const Geracao& geracao) override { ConferirEstabelecimento(geracao, bloco, CNPJ); }
    void Escrever(Linha& linha) const override { linha << Zeros(CNPJ, 14); }
};

/// A lawsuit or administrative process on which the parent register relies.
struct Processo : Registro {
    TextoDoRegistro NUM_PROC;
    TVEVaOrigemProcesso IND_PROC{};

    void Escrever(Linha& linha) const override { linha << NUM_PROC << IND_PROC; }
};

/// A register that may be filled but has no line in any layout supported: it is never written or counted.
struct SemLeiaute : Registro {
    static bool Vigente(const Geracao&) { return false; }
    void Escrever(Linha&) const override {}
};

struct ProcessoSemLeiaute : SemLeiaute {
    TextoDoRegistro NUM_PROC;
    TVEVaOrigemProcesso IND_PROC{};
};

} // namespace velvora::sped::contribuicoes
