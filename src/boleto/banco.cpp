/*
 * Keeps the layout object of the chosen bank in step with the kind of collection. One table ties
 * each kind to its name and to the function that builds its class, and both the list of names and
 * the creation of layouts read it. A change of bank builds the new layout first and then goes
 * through Trocar, which also settles whether the place of payment that was set stays. The layouts
 * hold a reference to the same TVEVaBoleto, which must outlive them.
 */
#include "boleto/banco.h"

#include "base/texto.h"
#include "boleto/bancos/amazonia.h"
#include "boleto/bancos/bancoob.h"
#include "boleto/bancos/banestes.h"
#include "boleto/bancos/banrisul.h"
#include "boleto/bancos/bic.h"
#include "boleto/bancos/bradesco.h"
#include "boleto/bancos/bradesco_sicoob.h"
#include "boleto/bancos/brasil.h"
#include "boleto/bancos/brb.h"
#include "boleto/bancos/caixa.h"
#include "boleto/bancos/caixa_sicob.h"
#include "boleto/bancos/cecred.h"
#include "boleto/bancos/hsbc.h"
#include "boleto/bancos/itau.h"
#include "boleto/bancos/mercantil.h"
#include "boleto/bancos/nordeste.h"
#include "boleto/bancos/safra.h"
#include "boleto/bancos/safra_bradesco.h"
#include "boleto/bancos/santander.h"
#include "boleto/bancos/sicredi.h"

namespace velvora::boleto {
namespace {

// Gives the table one type of function pointer, whatever the class that it builds.
template <typename Banco>
std::unique_ptr<TVEVaBancoClass> Criar(const TVEVaBoleto& boleto)
{
    return std::make_unique<Banco>(boleto);
}

struct BancoConhecido {
    TVEVaTipoCobranca tipo;
    const char* nome;
    std::unique_ptr<TVEVaBancoClass> (*criar)(const TVEVaBoleto&);
};

// The search takes the first row of a kind, so a kind may stand here only once. Its number is also
// an index in the list of names.
constexpr BancoConhecido bancos[] = {
    {cobBancoDoBrasil, "Banco do Brasil", Criar<TVEVaBancoBrasil>},
    {cobSantander, "Santander", Criar<TVEVaBancoSantander>},
    {cobCaixaEconomica, "Caixa Econômica (SIGCB)", Criar<TVEVaCaixaEconomica>},
    {cobCaixaSicob, "Caixa Econômica (SICOB)", Criar<TVEVaCaixaEconomicaSICOB>},
    {cobBradesco, "Bradesco", Criar<TVEVaBancoBradesco>},
    {cobItau, "Itaú", Criar<TVEVaBancoItau>},
    {cobBancoMercantil, "Mercantil", Criar<TVEVaBancoMercantil>},
    {cobSicred, "Sicredi", Criar<TVEVaBancoSicredi>},
    {cobBancoob, "SICOOB", Criar<TVEVaBancoob>},
    {cobBanrisul, "Banrisul", Criar<TVEVaBanrisul>},
    {cobBanestes, "Banestes", Criar<TVEVaBancoBanestes>},
    {cobHSBC, "HSBC", Criar<TVEVaBancoHSBC>},
    {cobBancoDoNordeste, "Banco do Nordeste", Criar<TVEVaBancoNordeste>},
    {cobBRB, "BRB", Criar<TVEVaBancoBRB>},
    {cobBicBanco, "BicBanco", Criar<TVEVaBancoBic>},
    {cobBradescoSICOOB, "Bradesco-SICOOB", Criar<TVEVaBancoBradescoSICOOB>},
    {cobBancoSafra, "Safra", Criar<TVEVaBancoSafra>},
    {cobSafraBradesco, "Safra-Bradesco", Criar<TVEVaBancoSafraBradesco>},
    {cobBancoCECRED, "Cecred", Criar<TVEVaBancoCecred>},
    {cobBancoDaAmazonia, "Banco da Amazônia", Criar<TVEVaBancoAmazonia>},
};

std::unique_ptr<TVEVaBancoClass> CriarClasse(TVEVaTipoCobranca tipo, const TVEVaBoleto& boleto)
{
    const auto* banco = std::ranges::find(bancos, tipo, &BancoConhecido::tipo);
    // A kind without a row, cobNenhum among them, gets the base class.
    if (banco == std::end(bancos))
        return Criar<TVEVaBancoClass>(boleto);
    return banco->criar(boleto);
}

} // namespace

QStringList NomesDosTiposDeCobranca()
{
    // Sized by the highest number and not by the count of rows: kinds 1 and 4 alone would make
    // five places, with 2 and 3 left empty.
    QStringList nomes(std::ranges::max(bancos, {}, &BancoConhecido::tipo).tipo + 1);
    nomes[cobNenhum] = "Nenhum";
    for (const BancoConhecido& banco : bancos)
        nomes[banco.tipo] = QString::fromUtf8(banco.nome);
    return nomes;
}

TVEVaBanco::TVEVaBanco(const TVEVaBoleto& boleto) : boleto_(boleto), classe_(CriarClasse(cobNenhum, boleto)) {}

void TVEVaBanco::SetTipoCobranca(TVEVaTipoCobranca tipo)
{
    if (tipo == tipo_)
        return;
    // The new layout is complete before Trocar changes a member, so a constructor that throws
    // leaves the former bank in place.
    Trocar(CriarClasse(tipo, boleto_), tipo);
}

void TVEVaBanco::Trocar(std::unique_ptr<TVEVaBancoClass> classe, TVEVaTipoCobranca tipo)
{
    // A text equal to the former bank's own is dropped, so that the new bank's shows; a different
    // one stays. The comparison needs the old layout, hence its place before the swap.
    if (localPagamento_ == classe_->LocalPagamento())
        localPagamento_.clear();
    classe_ = std::move(classe);
    tipo_ = tipo;
}

QString TVEVaBanco::LocalPagamento() const
{
    return localPagamento_.isEmpty() ? classe_->LocalPagamento() : localPagamento_;
}

void TVEVaBanco::SetLocalPagamento(const QString& local)
{
    // A blank text is trimmed to nothing, which brings the bank's own text back.
    localPagamento_ = ApararDireita(local);
}

} // namespace velvora::boleto
