/*
 * Copies a note and cuts the copy's texts to fixed lengths, leaving the caller's note untouched.
 * ComTextosDoLeiaute walks the groups of the note and hands each to a helper, which lists its
 * fields with their limits. Every cut ends in the one function that shortens a single string.
 * Numbers, dates and the count of items, volumes or instalments are not limited here. A text field
 * that no list names passes at its full length, so a new printed field needs its own entry.
 */
#include "dfe/nfe/print/textos_do_leiaute.h"

namespace velvora::nfe {
namespace {

// Keeps the beginning and drops the end. The length is counted in QString's UTF-16 units, and a
// text of exactly `maximo` stays as it is: with 60, a text of 60 is kept and one of 75 loses its
// last 15.
void Cortar(QString& texto, int maximo)
{
    if (texto.size() > maximo)
        texto.truncate(maximo);
}

// Names a field by pointer to member, so that a list of limits can be written once and applied to
// any object of the group.
template <class T>
struct Limite {
    QString T::*texto;
    int maximo;
};

// Applies each limit to its own field through the overload above. The entries do not depend on one
// another, so their order is free.
template <class T>
void Cortar(T& grupo, std::initializer_list<Limite<T>> limites)
{
    for (const auto& [texto, maximo] : limites)
        Cortar(grupo.*texto, maximo);
}

void CortarEndereco(TEndereco& endereco)
{
    Cortar<TEndereco>(endereco, {{&TEndereco::xLgr, 60},
                                 {&TEndereco::nro, 60},
                                 {&TEndereco::xCpl, 60},
                                 {&TEndereco::xBairro, 60},
                                 {&TEndereco::xMun, 60},
                                 {&TEndereco::UF, 2},
                                 {&TEndereco::xPais, 60},
                                 {&TEndereco::fone, 14}});
}

void CortarLocal(TLocal& local)
{
    Cortar<TLocal>(local, {{&TLocal::CNPJCPF, 14},
                           {&TLocal::xLgr, 60},
                           {&TLocal::nro, 60},
                           {&TLocal::xCpl, 60},
                           {&TLocal::xBairro, 60},
                           {&TLocal::xMun, 60},
                           {&TLocal::UF, 2}});
}

// The product's texts lie in `Prod`, but infAdProd belongs to the item itself and is therefore cut
// apart from the list.
void CortarItem(TDet& item)
{
    Cortar<TProd>(item.Prod, {{&TProd::cProd, 60},
                              {&TProd::cEAN, 14},
                              {&TProd::xProd, 120},
                              {&TProd::NCM, 8},
                              {&TProd::CEST, 9},
                              {&TProd::CFOP, 5},
                              {&TProd::uCom, 6},
                              {&TProd::uTrib, 6},
                              {&TProd::xPed, 15}});
    Cortar(item.infAdProd, 500);
}

// Serves both the contributor's and the tax office's lists. The elements are taken by reference;
// by value, the cuts would be lost.
void CortarObservacoes(std::vector<TObs>& observacoes)
{
    for (TObs& observacao : observacoes)
        Cortar<TObs>(observacao, {{&TObs::xCampo, 20}, {&TObs::xTexto, 60}});
}

void CortarTransporte(TTransp& transp)
{
    Cortar<TTransporta>(transp.Transporta, {{&TTransporta::CNPJCPF, 14},
                                            {&TTransporta::xNome, 60},
                                            {&TTransporta::IE, 14},
                                            {&TTransporta::xEnder, 60},
                                            {&TTransporta::xMun, 60},
                                            {&TTransporta::UF, 2}});
    Cortar<TveicTransp>(transp.veicTransp, {{&TveicTransp::placa, 7}, {&TveicTransp::UF, 2}, {&TveicTransp::RNTC, 20}});
    // The volumes are a list, so the limits hold for each volume and not for their texts together.
    for (TVol& volume : transp.Vol)
        Cortar<TVol>(volume, {{&TVol::esp, 60}, {&TVol::marca, 60}, {&TVol::nVol, 60}});
}

} // namespace

TNFe ComTextosDoLeiaute(const TNFe& nota)
{
    // All that follows changes this copy only. Its loops also take their elements by reference, so
    // that the cuts land in it.
    TNFe cortada = nota;
    Cortar(cortada.Ide.natOp, 60);
    Cortar<TEmit>(cortada.Emit, {{&TEmit::CNPJCPF, 14},
                                 {&TEmit::xNome, 60},
                                 {&TEmit::xFant, 60},
                                 {&TEmit::IE, 14},
                                 {&TEmit::IEST, 14},
                                 {&TEmit::IM, 15}});
    CortarEndereco(cortada.Emit.EnderEmit);
    Cortar<TDest>(cortada.Dest, {{&TDest::CNPJCPF, 14},
                                 {&TDest::idEstrangeiro, 20},
                                 {&TDest::xNome, 60},
                                 {&TDest::IE, 14},
                                 {&TDest::ISUF, 9},
                                 {&TDest::IM, 15},
                                 {&TDest::Email, 60}});
    CortarEndereco(cortada.Dest.EnderDest);
    CortarLocal(cortada.Retirada);
    CortarLocal(cortada.Entrega);
    for (TDet& item : cortada.Det)
        CortarItem(item);
    CortarTransporte(cortada.Transp);
    Cortar(cortada.Cobr.Fat.nFat, 60);
    for (TDup& duplicata : cortada.Cobr.Dup)
        Cortar(duplicata.nDup, 60);
    for (Tpag& pagamento : cortada.pag)
        Cortar(pagamento.cAut, 20);
    // These are by far the longest limits: an infCpl of 5200 characters loses its last 200.
    Cortar<TInfAdic>(cortada.InfAdic, {{&TInfAdic::infAdFisco, 2000}, {&TInfAdic::infCpl, 5000}});
    CortarObservacoes(cortada.InfAdic.obsCont);
    CortarObservacoes(cortada.InfAdic.obsFisco);
    Cortar<TinfNFeSupl>(cortada.infNFeSupl, {{&TinfNFeSupl::qrCode, 600}, {&TinfNFeSupl::urlChave, 85}});
    Cortar(cortada.procNFe.xMotivo, 255);
    return cortada;
}

} // namespace velvora::nfe
