
/*
 * Maps each printer model to the function that builds its driver. A single constant table serves
 * both callers: ModelosDeECF exposes it as a span, and CriarDriver searches it by model, calls the
 * function in the matching row with the owner and passes ownership of the new driver to the
 * caller. A model without a row and a row without a function both raise EVEVaECFErro, each with
 * its own message.
 */
#include "ecf/driver.h"

#include "ecf/drivers/bematech/bematech.h"
#include "ecf/drivers/daruma/daruma.h"
#include "ecf/drivers/dataregis/dataregis.h"
#include "ecf/drivers/epson/epson.h"
#include "ecf/drivers/escecf/escecf.h"
#include "ecf/drivers/fiscnet/fiscnet.h"
#include "ecf/drivers/icash/icash.h"
#include "ecf/drivers/mecaf/mecaf.h"
#include "ecf/drivers/naofiscal/naofiscal.h"
#include "ecf/drivers/ncr/ncr.h"
#include "ecf/drivers/quattro/quattro.h"
#include "ecf/drivers/schalter/schalter.h"
#include "ecf/drivers/sweda/sweda.h"
#include "ecf/drivers/swedastx/swedastx.h"
#include "ecf/drivers/urano/urano.h"
#include "ecf/drivers/yanco/yanco.h"
namespace velvora::ecf {
namespace {

// Each instantiation has the same signature, so drivers of different classes fit one table of
// plain function pointers.
template <typename Driver>
std::unique_ptr<TVEVaECFClass> Criar(TVEVaECF& dono)
{
    return std::make_unique<Driver>(dono);
}

// A row that omits the function, as the last one does, keeps the null default of criar.
constexpr ModeloDeECF modelos[] = {
    {ecfNenhum, "Nenhum", Criar<TVEVaECFClass>},
    {ecfNaoFiscal, "Não Fiscal", Criar<TVEVaECFNaoFiscal>},
    {ecfBematech, "Bematech", Criar<TVEVaECFBematech>},
    {ecfSweda, "Sweda", Criar<TVEVaECFSweda>},
    {ecfDaruma, "Daruma", Criar<TVEVaECFDaruma>},
    {ecfSchalter, "Schalter", Criar<TVEVaECFSchalter>},
    {ecfMecaf, "Mecaf", Criar<TVEVaECFMecaf>},
    {ecfYanco, "Yanco", Criar<TVEVaECFYanco>},
    {ecfDataRegis, "DataRegis", Criar<TVEVaECFDataRegis>},
    {ecfUrano, "Urano", Criar<TVEVaECFUrano>},
    {ecfICash, "ICash", Criar<TVEVaECFICash>},
    {ecfQuattro, "Quattro", Criar<TVEVaECFQuattro>},
    {ecfFiscNET, "FiscNET", Criar<TVEVaECFFiscNET>},
    {ecfEpson, "Epson", Criar<TVEVaECFEpson>},
    {ecfNCR, "NCR", Criar<TVEVaECFNCR>},
    {ecfSwedaSTX, "Sweda STX", Criar<TVEVaECFSwedaSTX>},
    {ecfEscECF, "ESC/ECF", Criar<TVEVaECFEscECF>},
    {ecfECFVirtual, "ECF Virtual"},
};

} // namespace

std::span<const ModeloDeECF> ModelosDeECF()
{
    return modelos;
}

std::unique_ptr<TVEVaECFClass> CriarDriver(TVEVaECFModelo modelo, TVEVaECF& dono)
{
    const auto linha = std::ranges::find(modelos, modelo, &ModeloDeECF::modelo);
    if (linha == std::end(modelos))
        throw EVEVaECFErro("Modelo de impressora fiscal desconhecido: " + QString::number(modelo));
    // Calling a null function pointer is undefined behaviour, so this test has to come before the
    // call.
    if (!linha->criar)
        throw EVEVaECFErro(QString("A impressora fiscal %1 não é suportada nesta versão.").arg(linha->nome));
    return linha->criar(dono);
}

} // namespace velvora::ecf
