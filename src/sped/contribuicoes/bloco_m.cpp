/*
 * Builds block M, decides whether the cooperative's exclusion applies, and finds registers of
 * revenue without contribution. The four searches share one template: those on M001 match by CST,
 * and those on M400 and M800 match by nature of revenue among their own children. A detail is
 * therefore sought only after its parent has been found.
 */
#include "sped/contribuicoes/bloco_m.h"

#include "sped/contribuicoes/bloco_0.h"

namespace velvora::sped::contribuicoes {

namespace {

/// Revenue without contribution is told apart by one code, its account and its description.
template <class Receita>
Receita* Localizar(const Filhos<Receita>& receitas, auto campo, const auto& valor, const QString& conta,
                   const QString& descricao)
{
    // Goes through the list in order and compares all three values exactly. The same code and
    // account with the descriptions "Sales" and "sales" are two different registers, because
    // QString compares case.
    for (int i = 0; i < receitas.Count(); ++i)
        if (Receita& receita = receitas[i];
            receita.*campo == valor && receita.COD_CTA == conta && receita.DESC_COMPL == descricao)
            return &receita;
    return nullptr;
}

} // namespace

TBloco_M::TBloco_M(ArquivoSped& arquivo) : TVEVaSPED(arquivo, {&tipoDe<TRegistroM001>}, "M990") {}

bool ExclusaoDeCooperativa::Vigente(const Geracao& geracao)
{
    // Read from register 0000, so the nature of the company must be set before the block is
    // generated.
    return geracao.Acima<TRegistro0000>().IND_NAT_PJ == TVEVaIndNatPJ::indNatPJSocCooperativa;
}

TRegistroM400* TRegistroM001::LocalizaRegistroM400(TVEVaCstPis cst, const QString& conta,
                                                   const QString& descricao) const
{
    return Localizar(RegistroM400, &TRegistroM400::CST_PIS, cst, conta, descricao);
}

TRegistroM800* TRegistroM001::LocalizaRegistroM800(TVEVaCstCofins cst, const QString& conta,
                                                   const QString& descricao) const
{
    return Localizar(RegistroM800, &TRegistroM800::CST_COFINS, cst, conta, descricao);
}

TRegistroM410* TRegistroM400::LocalizaRegistroM410(const QString& natureza, const QString& conta,
                                                   const QString& descricao) const
{
    return Localizar(RegistroM410, &TRegistroM410::NAT_REC, natureza, conta, descricao);
}

// Looks only under this M800; the same nature under another M800 is not found.
TRegistroM810* TRegistroM800::LocalizaRegistroM810(const QString& natureza, const QString& conta,
                                                   const QString& descricao) const
{
    return Localizar(RegistroM810, &TRegistroM810::NAT_REC, natureza, conta, descricao);
}

} // namespace velvora::sped::contribuicoes
