/*
 * Checks the registers of block C against the file's profile, the direction of the note above them
 * and a Bahia rule. Two tables pair a register's description with the profile or direction that
 * excludes it, and small helpers scan them and pass the outcome to geracao.Check. ConferirLista
 * ties the helpers together for one list at a time, with ConferirVazia singling out C495 among the
 * empty ones. Nothing here keeps state: the profile, dates and parent registers come from the
 * Geracao argument.
 */
#include "sped/icms_ipi/bloco_c.h"

#include "sped/icms_ipi/bloco_0.h"

namespace velvora::sped::icms_ipi {

namespace {

using enum TVEVaIndPerfil;
using enum TVEVaIndOper;

/// A register that the files of one profile do not carry. Types are told apart by their descriptions' addresses,
/// as every list of a block is looked at for each register above it.
struct VedadoNoPerfil {
    // Must be the address of the register's own tipoDe object; a copy with the same code would not
    // match.
    const TipoDeRegistro* tipo;
    TVEVaIndPerfil perfil;
    // Needs two %s places, filled in order with the register's code and the profile's name.
    const char* mensagem;
};

constexpr auto naSaida =
    "O Registro%s, não deve ser gerado em movimentações de saída, no %s, conforme ATO COTEPE 09/08";
constexpr auto naEntradaENaSaida =
    "O Registro%s, não deve ser gerado em movimentações de entrada nem saída, no %s , conforme ATO COTEPE 09/08";

// One row bars one register from one profile. With profile A a filled C300 list fails and yields
// "C300" and "PerfilA" for its message, while with profile B the same list passes.
constexpr VedadoNoPerfil vedadosNoPerfil[] = {
    {&tipoDe<TRegistroC300>, pfPerfilA, naSaida},           {&tipoDe<TRegistroC310>, pfPerfilA, naSaida},
    {&tipoDe<TRegistroC320>, pfPerfilA, naSaida},           {&tipoDe<TRegistroC321>, pfPerfilA, naSaida},
    {&tipoDe<TRegistroC350>, pfPerfilB, naSaida},           {&tipoDe<TRegistroC370>, pfPerfilB, naSaida},
    {&tipoDe<TRegistroC390>, pfPerfilB, naSaida},           {&tipoDe<TRegistroC425>, pfPerfilA, naSaida},
    {&tipoDe<TRegistroC460>, pfPerfilB, naSaida},           {&tipoDe<TRegistroC470>, pfPerfilB, naSaida},
    {&tipoDe<TRegistroC510>, pfPerfilB, naEntradaENaSaida}, {&tipoDe<TRegistroC600>, pfPerfilA, naEntradaENaSaida},
    {&tipoDe<TRegistroC601>, pfPerfilA, naEntradaENaSaida}, {&tipoDe<TRegistroC610>, pfPerfilA, naEntradaENaSaida},
    {&tipoDe<TRegistroC690>, pfPerfilA, naEntradaENaSaida},
};

/// A register that the notes of one direction do not carry, whatever the profile.
struct VedadoNaOperacao {
    const TipoDeRegistro* tipo;
    TVEVaIndOper operacao;
};

// A row may only name a register that sits below a C100, because the direction is read from that
// ancestor.
constexpr VedadoNaOperacao vedadosNaOperacao[] = {
    {&tipoDe<TRegistroC120>, tpSaidaPrestacao},
    {&tipoDe<TRegistroC130>, tpEntradaAquisicao},
    {&tipoDe<TRegistroC160>, tpEntradaAquisicao},
    {&tipoDe<TRegistroC165>, tpEntradaAquisicao},
};

void ConferirPerfil(const TipoDeRegistro& tipo, const Geracao& geracao)
{
    // The scan does not stop at a match, so a register barred from two profiles can simply have
    // two rows.
    for (const auto& vedado : vedadosNoPerfil)
        if (vedado.tipo == &tipo)
            geracao.Check(Perfil(geracao) != vedado.perfil, vedado.mensagem,
                          {Texto(tipo.codigo), vedado.perfil == pfPerfilA ? "PerfilA" : "PerfilB"});
}

void ConferirOperacao(const TipoDeRegistro& tipo, const Geracao& geracao)
{
    // C100 is looked up only after a row matches, so registers outside that branch never ask for
    // it. A C130 under an entry note fails and is reported with "entrada"; under an exit note it
    // passes.
    for (const auto& vedado : vedadosNaOperacao)
        if (vedado.tipo == &tipo)
            geracao.Check(
                geracao.Acima<TRegistroC100>().IND_OPER != vedado.operacao,
                "O Registro%s, não deve ser gerado em movimentações de %s, no PerfilA e no PerfilB, conforme ATO COTEPE 09/08",
                {Texto(tipo.codigo), vedado.operacao == tpSaidaPrestacao ? "saída" : "entrada"});
}

void ConferirBahia(const Geracao& geracao)
{
    // The condition states when the file is exempt: DT_INI before 2014 or a state other than BA.
    // DT_INI of 31/12/2013 passes, while 01/01/2014 with UF "BA" fails.
    geracao.Check(
        geracao.DT_INI < QDate(2014, 1, 1) || geracao.Acima<TRegistro0000>().UF != "BA",
        "A partir de 01/01/2014, os contribuintes situados na Bahia obrigados a este registro devem apresentar o registro C425.");
}

} // namespace

// EmPassadas selects writing in several passes, which the other blocks built here do not request.
TBloco_C::TBloco_C(ArquivoSped& arquivo) : TVEVaSPED(arquivo, {&tipoDe<TRegistroC001>}, "C990", Escrita::EmPassadas) {}

/// The Bahia's rule looks for the absence of C495.
bool TBloco_C::ConferirVazia(const TipoDeRegistro& tipo) const
{
    return &tipo == &tipoDe<TRegistroC495>;
}

void TBloco_C::ConferirLista(const Lista& lista, const TipoDeRegistro& tipo, const Geracao& geracao) const
{
    // Has to come before the return for empty lists, or an empty C495 list would never reach the
    // Bahia rule.
    if (&tipo == &tipoDe<TRegistroC495>)
        ConferirBahia(geracao);
    if (lista.Count() == 0)
        return;
    ConferirPerfil(tipo, geracao);
    ConferirOperacao(tipo, geracao);
}

} // namespace velvora::sped::icms_ipi
