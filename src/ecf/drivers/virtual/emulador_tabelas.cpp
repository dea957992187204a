// The emulated printer's tables. Loading any of them reads the whole memory again.
#include "base/texto.h"
#include "ecf/drivers/virtual/emulador.h"

namespace velvora::ecf {
namespace {

using Emulador = TVEVaECFVirtualClass;

constexpr int larguraDaDescricao = 20;

QString ProximoIndice(const auto& tabela)
{
    return ZerosEsquerda(std::ssize(tabela) + 1, 2);
}

} // namespace

void Emulador::Recarregar(const char* passo)
{
    GravaLog(passo);
    LeArqINI();
}

void Emulador::CarregaAliquotas()
{
    Recarregar("CarregaAliquotas");
}

void Emulador::LerTotaisAliquota()
{
    Recarregar("LerTotaisAliquota");
}

void Emulador::CarregaFormasPagamento()
{
    Recarregar("CarregaFormasPagamento");
}

void Emulador::LerTotaisFormaPagamento()
{
    Recarregar("LerTotaisFormaPagamento");
}

void Emulador::CarregaRelatoriosGerenciais()
{
    Recarregar("CarregaRelatoriosGerenciais");
}

void Emulador::LerTotaisRelatoriosGerenciais()
{
    Recarregar("LerTotaisRelatoriosGerenciais");
}

void Emulador::CarregaComprovantesNaoFiscais()
{
    Recarregar("CarregaComprovantesNaoFiscais");
}

void Emulador::LerTotaisComprovanteNaoFiscal()
{
    Recarregar("LerTotaisComprovanteNaoFiscal");
}

void Emulador::ProgramaAliquota(double aliquota, Tributo tipo, const QString&)
{
    GravaLog(ComandoLOG);
    const auto igual = [&](const TVEVaECFAliquota& outra) { return outra.Aliquota == aliquota && outra.Tipo == tipo; };
    if (std::ranges::any_of(Aliquotas(), igual))
        return;
    Alterar([&](MemoriaDoEmulador& memoria) {
        memoria.Aliquotas.Add({ProximoIndice(memoria.Aliquotas), aliquota, tipo});
    });
}

template <typename Entrada>
void Emulador::Programar(std::vector<Entrada> MemoriaDoEmulador::*tabela, QString& descricao, Entrada nova)
{
    GravaLog(ComandoLOG);
    if (!aliquotas_)
        LeArqINI();
    descricao = CampoDeLista(descricao).trimmed().left(larguraDaDescricao);
    const auto igual = [&](const Entrada& outra) {
        return outra.Descricao.trimmed().compare(descricao.trimmed(), Qt::CaseInsensitive) == 0;
    };
    if (std::ranges::any_of(memoria_.*tabela, igual))
        return;
    nova.Indice = ProximoIndice(memoria_.*tabela);
    nova.Descricao = descricao;
    Alterar([&](MemoriaDoEmulador& memoria) { (memoria.*tabela).push_back(nova); });
}

void Emulador::ProgramaFormaPagamento(QString& descricao, bool permiteVinculado, const QString&)
{
    Programar(&MemoriaDoEmulador::FormasPagamento, descricao, {.PermiteVinculado = permiteVinculado});
}

void Emulador::ProgramaRelatorioGerencial(QString& descricao, const QString&)
{
    Programar(&MemoriaDoEmulador::RelatoriosGerenciais, descricao, {});
}

void Emulador::ProgramaComprovanteNaoFiscal(QString& descricao, const QString& tipo, const QString&)
{
    Programar(&MemoriaDoEmulador::ComprovantesNaoFiscais, descricao,
              {.PermiteVinculado = tipo.isEmpty() || tipo.toUpper() == "V"});
}

} // namespace velvora::ecf
