// One run of the registers file, and the builders that take part in it. Each appends its records.
#pragma once

#include "base/periodo.h"
#include "data/connection.h"
#include "fiscal/paf/arquivo_paf.h"
#include "shell/contexto.h"

namespace velvora {
class TFuncoesPAF;
}

namespace velvora::fiscal::registros {

struct Geracao {
    Geracao(Contexto& contexto, TFuncoesPAF& funcoes, Periodo dias);

    // The statement gets the period's first moment as :inicio, and the first one past it as :depois.
    Query NoPeriodo(const QString& sql, Params parametros = {}) const;
    // Whole rows. A missing one reads as nulls.
    Row Produto(const Value& id) const;
    Row PontoDeVenda(const QString& caixa) const;
    Query ItensDoPedido(const Row& pedido) const;

    Contexto& ctx;
    TFuncoesPAF& PAFECF;
    const Periodo periodo;
    const Row empresa;
    const Row dadosTecnicos;
    ArquivoPaf arquivo;
};

void CriaRegistroDAV(Geracao& geracao);
void CriaRegistroDAVNFCe(Geracao& geracao);

void CriaRegistroB2(Geracao& geracao);
void CriaRegistroC2(Geracao& geracao);
void CriaRegistroS2(Geracao& geracao);

// R01 to R07.
void CriaMovimentoDasImpressoras(Geracao& geracao);

} // namespace velvora::fiscal::registros
