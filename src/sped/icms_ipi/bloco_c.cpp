#include "sped/icms_ipi/bloco_c.h"

#include "sped/icms_ipi/bloco_0.h"

namespace velvora::sped::icms_ipi {

namespace {

using enum TVEVaIndPerfil;
using enum TVEVaIndOper;

/// A register that the files of one profile do not carry.
struct VedadoNoPerfil {
    Codigo codigo;
    TVEVaIndPerfil perfil;
    const char* mensagem;
};

constexpr auto naSaida =
    "O Registro%s, não deve ser gerado em movimentações de saída, no %s, conforme ATO COTEPE 09/08";
constexpr auto naEntradaENaSaida =
    "O Registro%s, não deve ser gerado em movimentações de entrada nem saída, no %s , conforme ATO COTEPE 09/08";

constexpr VedadoNoPerfil vedadosNoPerfil[] = {
    {"C300", pfPerfilA, naSaida},           {"C310", pfPerfilA, naSaida},
    {"C320", pfPerfilA, naSaida},           {"C321", pfPerfilA, naSaida},
    {"C350", pfPerfilB, naSaida},           {"C370", pfPerfilB, naSaida},
    {"C390", pfPerfilB, naSaida},           {"C425", pfPerfilA, naSaida},
    {"C460", pfPerfilB, naSaida},           {"C470", pfPerfilB, naSaida},
    {"C510", pfPerfilB, naEntradaENaSaida}, {"C600", pfPerfilA, naEntradaENaSaida},
    {"C601", pfPerfilA, naEntradaENaSaida}, {"C610", pfPerfilA, naEntradaENaSaida},
    {"C690", pfPerfilA, naEntradaENaSaida},
};

/// A register that the notes of one direction do not carry, whatever the profile.
struct VedadoNaOperacao {
    Codigo codigo;
    TVEVaIndOper operacao;
};

constexpr VedadoNaOperacao vedadosNaOperacao[] = {
    {"C120", tpSaidaPrestacao},
    {"C130", tpEntradaAquisicao},
    {"C160", tpEntradaAquisicao},
    {"C165", tpEntradaAquisicao},
};

void ConferirPerfil(Codigo codigo, const Geracao& geracao)
{
    for (const auto& vedado : vedadosNoPerfil)
        if (vedado.codigo == codigo)
            geracao.Check(Perfil(geracao) != vedado.perfil, vedado.mensagem,
                          {Texto(codigo), vedado.perfil == pfPerfilA ? "PerfilA" : "PerfilB"});
}

void ConferirOperacao(Codigo codigo, const Geracao& geracao)
{
    for (const auto& vedado : vedadosNaOperacao)
        if (vedado.codigo == codigo)
            geracao.Check(
                geracao.Acima<TRegistroC100>().IND_OPER != vedado.operacao,
                "O Registro%s, não deve ser gerado em movimentações de %s, no PerfilA e no PerfilB, conforme ATO COTEPE 09/08",
                {Texto(codigo), vedado.operacao == tpSaidaPrestacao ? "saída" : "entrada"});
}

void ConferirBahia(const Geracao& geracao)
{
    geracao.Check(
        geracao.DT_INI < QDate(2014, 1, 1) || geracao.Acima<TRegistro0000>().UF != "BA",
        "A partir de 01/01/2014, os contribuintes situados na Bahia obrigados a este registro devem apresentar o registro C425.");
}

} // namespace

TBloco_C::TBloco_C(ArquivoSped& arquivo) : TVEVaSPED(arquivo, {&tipoDe<TRegistroC001>}, "C990", Escrita::EmPassadas) {}

void TBloco_C::ConferirLista(const Lista& lista, const Geracao& geracao) const
{
    const Codigo codigo = lista.Tipo().codigo;
    if (codigo == TRegistroC495::codigo)
        ConferirBahia(geracao);
    if (lista.Count() == 0)
        return;
    ConferirPerfil(codigo, geracao);
    ConferirOperacao(codigo, geracao);
}

} // namespace velvora::sped::icms_ipi
