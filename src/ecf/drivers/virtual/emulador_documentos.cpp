// The emulated printer's day, reports and vouchers.
#include "base/datas.h"
#include "base/juntar.h"
#include "base/texto.h"
#include "ecf/drivers/virtual/emulador.h"
#include "ecf/kit/tentativas.h"

namespace velvora::ecf {
namespace {

using Emulador = TVEVaECFVirtualClass;

constexpr const char* naoLivre = "O Estado não é \"LIVRE\"";

} // namespace

void Emulador::AbreDia(MemoriaDoEmulador& memoria)
{
    GravaLog("AbreDia");
    memoria.AbreDia(relogio_.Agora());
}

void Emulador::AbreDocumento(MemoriaDoEmulador& memoria, TVEVaECFEstado estado)
{
    GravaLog("AbreDocumento");
    if (relogio_.Agora() < memoria.Dia)
        throw EVEVaECFErro("Erro ! A Data: " + FormatarData(memoria.Dia.date()) +
                           "‚ maior do que a Data atual: " + FormatarData(relogio_.DataAtual()));
    memoria.Estado = estado;
    memoria.COOFinal = ++memoria.NumCOO;
    AbreDocumentoEmulador(memoria);
}

void Emulador::LeituraX()
{
    GravaLog(ComandoLOG);
    const bool novoDia = Estado() == estRequerX;
    if (!novoDia)
        TestaPodeAbrirCupom();
    Alterar([&](MemoriaDoEmulador& memoria) {
        memoria.Cupom.Clear();
        ++memoria.LeiturasX;
        if (novoDia)
            AbreDia(memoria);
        LeituraXEmulador();
        AbreDocumento(memoria, estLivre);
    });
}

void Emulador::ReducaoZ(const QDateTime& dataHora)
{
    GravaLog(ComandoLOG);
    if (Estado() == estBloqueada)
        throw EVEVaECFErro("Dia já foi fechado. Redução Z já emitida");
    ExigirEstado({estLivre, estRequerZ}, "O Estado não é \"LIVRE\" Cancele o último Documento");
    Alterar([&](MemoriaDoEmulador& memoria) {
        const bool atrasada = memoria.Estado == estRequerZ;
        memoria.Cupom.Clear();
        ReducaoZEmulador(dataHora);
        ++memoria.ReducoesZ;
        memoria.ZerarDia();
        AbreDia(memoria);
        AbreDocumento(memoria, atrasada ? estLivre : estBloqueada);
    });
}

void Emulador::AbreRelatorioGerencial(int indice)
{
    GravaLog(ComandoLOG);
    ExigirEstado({estLivre, estRequerZ, estRequerX}, naoLivre);
    indice = std::max(indice, 1);
    const QString codigo = ZerosEsquerda(indice, 2);
    Alterar([&](MemoriaDoEmulador& memoria) {
        const auto relatorio =
            std::ranges::find(memoria.RelatoriosGerenciais, codigo, &TVEVaECFRelatorioGerencial::Indice);
        if (relatorio == memoria.RelatoriosGerenciais.end())
            throw EVEVaECFErro("Relatório Gerencial " + codigo + " Inválido");
        ++relatorio->Contador;
        ++memoria.NumGNF;
        ++memoria.NumGRG;
        ++memoria.Totais.NumCER;
        memoria.Cupom.Clear();
        AbreRelatorioGerencialEmulador(indice);
        AbreDocumento(memoria, estRelatorio);
    });
}

void Emulador::AbreCupomVinculado(const QString& COO, const QString& codFormaPagto,
                                  const QString& codComprovanteNaoFiscal, Currency valor)
{
    GravaLog(ComandoLOG);
    if (COO.isEmpty())
        throw EVEVaECFErro("COO inválido");
    ExigirEstado({estLivre}, naoLivre);
    const std::vector<Cupom::Pagamento>& pagamentos = memoria_.Cupom.Pagamentos;
    if (pagamentos.empty())
        throw EVEVaECFErro("Ultimo Documento não é Cupom");
    const TVEVaECFFormaPagamento* forma = AchaFPGIndice(codFormaPagto);
    if (!forma)
        throw EVEVaECFErro("Posição de Pagamento: " + codFormaPagto + " inválida");
    if (std::ranges::count(pagamentos, forma - FormasPagamento().data(), &Cupom::Pagamento::PosFPG) == 0)
        throw EVEVaECFErro("Forma de Pagamento: " + forma->Descricao + " não foi utilizada no Cupom anterior");

    Alterar([&](MemoriaDoEmulador& memoria) {
        ++memoria.NumGNF;
        ++memoria.NumCDC;
        AbreCupomVinculadoEmulador(AjustarZeros(COO, 6), *forma, codComprovanteNaoFiscal, Subtotal(), valor);
        AbreDocumento(memoria, estRelatorio);
    });
}

void Emulador::FechaRelatorio()
{
    GravaLog("FechaRelatorio");
    if (Estado() != estRelatorio)
        return;
    Alterar([this](MemoriaDoEmulador& memoria) {
        memoria.Estado = estLivre;
        FechaRelatorioEmulador();
    });
}

void Emulador::AbreNaoFiscal(const QString& CPF_CNPJ, const QString& nome, const QString&)
{
    GravaLog(ComandoLOG);
    TestaPodeAbrirCupom();
    Alterar([&](MemoriaDoEmulador& memoria) {
        memoria.Cupom.Clear();
        AbreNaoFiscalEmulador(CPF_CNPJ, nome);
        AbreDocumento(memoria, estNaoFiscal);
    });
}

void Emulador::RegistraItemNaoFiscal(const QString& codCNF, Currency valor, const QByteArray& obs)
{
    GravaLog(ComandoLOG);
    ExigirEstado({estNaoFiscal}, "Comprovante Não Fiscal não foi aberto");
    if (valor <= 0)
        throw EVEVaECFErro("Valor deve ser maior que Zero");
    const TVEVaECFComprovanteNaoFiscal* comprovante = AchaCNFIndice(codCNF);
    if (!comprovante)
        throw EVEVaECFErro("Comprovante Não Fiscal " + codCNF + " Inválido");
    const int posicao = int(comprovante - ComprovantesNaoFiscais().data());
    Alterar([&](MemoriaDoEmulador& memoria) {
        RegistraItemNaoFiscalEmulador(memoria.RegistrarCNF(posicao, valor, DecodificarPaginaDeCodigoECF(obs)));
    });
}

void Emulador::CancelaItemNaoFiscal(int numItem)
{
    Alterar([&](MemoriaDoEmulador& memoria) {
        memoria.CancelarCNF(numItem);
        CancelaItemVendidoEmulador(numItem);
    });
}

void Emulador::FechaNaoFiscal(const QByteArray& observacao, int indiceBMP)
{
    GravaLog(ComandoLOG);
    FecharDocumento(observacao, indiceBMP);
}

void Emulador::Sangria(Currency valor, const QString& obs, const QString& descricaoCNF, const QString&, int indiceBMP)
{
    const TVEVaECFComprovanteNaoFiscal* comprovante = AchaCNFDescricao(descricaoCNF, true);
    if (!comprovante)
        throw EVEVaECFErro("Não existe nenhum Comprovante Não Fiscal cadastrado como: \"" + descricaoCNF + "\" ");
    const QString codCNF = comprovante->Indice;
    AbreNaoFiscal({}, {}, {});
    try {
        RegistraItemNaoFiscal(codCNF, valor, {});
        FechaNaoFiscal(CodificarPaginaDeCodigoECF(obs), indiceBMP);
    } catch (const Erro&) {
        Tentar([this] { CancelaNaoFiscal(); });
        throw;
    }
}

void Emulador::MudaHorarioVerao()
{
    GravaLog("MudaHorarioVerao");
    Alterar([](MemoriaDoEmulador& memoria) { memoria.Verao = !memoria.Verao; });
}

void Emulador::MudaHorarioVerao(bool horarioVerao)
{
    GravaLog(ComandoLOG);
    if (horarioVerao != HorarioVerao())
        MudaHorarioVerao();
}

void Emulador::IdentificaOperador(const QString& nome)
{
    GravaLog(ComandoLOG);
    Operador = nome;
}

void Emulador::IdentificaPAF(const QString& nomeVersao, const QString& MD5)
{
    GravaLog(ComandoLOG);
    memoria_.PAF = velvora::Juntar({nomeVersao, MD5}, "|");
}

} // namespace velvora::ecf
