// Management reports, linked vouchers and non-fiscal vouchers. The older printers take a non-fiscal voucher only
// whole, so the driver gathers its steps and sends it at the close.
#include "ecf/drivers/bematech/bematech.h"
#include "ecf/drivers/bematech/erros.h"
#include "ecf/ecf.h"
#include "ecf/kit/linhas.h"
#include "ecf/kit/status.h"
#include "ecf/kit/tentativas.h"

namespace velvora::ecf {
namespace {

constexpr char linhaDoRelatorio = 0x14, linhaDoVinculado = 'C';
constexpr char abrirRelatorio = 'S', abrirVinculado = 'B', fecharRelatorio = 0x15;
constexpr char abrirNaoFiscal = 'M', itemNaoFiscal = 'N', subtotalNaoFiscal = 'O', cancelarNaoFiscal = 'Q';
constexpr char naoFiscalInteiro = 0x19;
constexpr int maiorBloco = 620;
constexpr int linhasPorSegundo = 4, linhasSemEspera = 3;
constexpr int tempoDoRelatorio = 10, tempoDoRelatorioSemIndice = 30, tempoDoNaoFiscal = 5, tempoDoInteiro = 13;
constexpr int versaoDoVinculadoComValor = 309;

QByteArray Preenchido(const QByteArray& texto, int largura)
{
    return Montador().Texto(texto, largura).Bytes();
}

} // namespace

void TVEVaECFBematech::AbreRelatorioGerencial(int indice)
{
    AguardaImpressao = true;
    if (mfd_ && indice > 0) {
        const QString codigo = QString::number(indice).rightJustified(2, '0');
        if (!AchaRGIndice(codigo))
            throw EVEVaECFErro("Relatório Gerencial: " + codigo + " não foi cadastrado.");
        EnviaComando(abrirRelatorio + codigo.toLatin1(), tempoDoRelatorio);
    } else {
        EnviaComando(QByteArray(1, linhaDoRelatorio), tempoDoRelatorioSemIndice);
    }
}

void TVEVaECFBematech::LinhaRelatorioGerencial(const QByteArray& linha, int)
{
    ImprimirEmBlocos(linha, linhaDoRelatorio, true);
}

void TVEVaECFBematech::LinhaCupomVinculado(const QByteArray& linha)
{
    ImprimirEmBlocos(linha, linhaDoVinculado, false);
}

/// A thermal printer takes up to 620 bytes at a time, cut after a line, and more time for more lines.
void TVEVaECFBematech::ImprimirEmBlocos(const QByteArray& linha, char prefixo, bool pularQuebraDoCorte)
{
    const QByteArray texto = QuebrarComComandos(linha, Colunas(), TamanhoDaTagBematech).join('\n');
    if (!termica_) {
        ImprimirLinhaALinha(texto, QByteArray(1, prefixo));
        return;
    }
    for (qsizetype inicio = 0; inicio < texto.size();) {
        qsizetype tamanho = texto.size() - inicio;
        if (tamanho > maiorBloco) {
            const qsizetype quebra = texto.lastIndexOf('\n', inicio + maiorBloco - 1);
            tamanho = quebra >= inicio ? quebra - inicio + 1 : Colunas();
        }
        const QByteArray bloco = texto.mid(inicio, tamanho);
        const int segundos = int(bloco.count('\n') / linhasPorSegundo);
        AguardaImpressao = segundos > linhasSemEspera;
        EnviaComando(prefixo + bloco, segundos);
        inicio += tamanho;
        if (pularQuebraDoCorte && tamanho == Colunas() && !bloco.endsWith('\n') && texto.mid(inicio, 1) == "\n")
            ++inicio;
    }
}

void TVEVaECFBematech::FechaRelatorio()
{
    AguardaImpressao = true;
    EnviaComando(QByteArray(1, fecharRelatorio), tempoDoRelatorio);
}

void TVEVaECFBematech::AbreCupomVinculado(const QString& COO, const QString& codFormaPagto, const QString&,
                                          Currency valor)
{
    const TVEVaECFFormaPagamento* forma = AchaFPGIndice(codFormaPagto);
    if (!forma)
        throw EVEVaECFErro("Forma de Pagamento: " + codFormaPagto + " não foi cadastrada.");
    const QByteArray coo = COO.trimmed().rightJustified(6, '0').left(6).toLatin1();
    const QByteArray descricao = Preenchido(CodificarPaginaDeCodigoECF(forma->Descricao), 16);

    const bool comValor =
        valor > 0 && (geracao_ == GeracaoBematech::MFD || VersaoInteira() > versaoDoVinculadoComValor);
    const bool aberto =
        comValor && Tentar([&] {
            AguardaImpressao = true;
            EnviaComando(Montador().Byte(abrirVinculado).Literal(descricao).Numero(valor, 14, 2).Literal(coo).Bytes(),
                         tempoDoRelatorio);
        });
    if (!aberto) {
        AguardaImpressao = true;
        EnviaComando(abrirVinculado + descricao, tempoDoRelatorio);
    }
}

void TVEVaECFBematech::AbreNaoFiscal(const QString& CPF_CNPJ, const QString& nome, const QString& endereco)
{
    EsquecerNaoFiscal();
    parciais_.reset();
    if (geracao_ != GeracaoBematech::MFD)
        return;
    QByteArray consumidor;
    const QString documento = CPF_CNPJ;
    if (!documento.trimmed().isEmpty()) {
        consumidor = Preenchido(CodificarPaginaDeCodigoECF(documento.trimmed()), 29);
        if (!nome.trimmed().isEmpty()) {
            consumidor += Preenchido(CodificarPaginaDeCodigoECF(nome), 30);
            if (!endereco.trimmed().isEmpty())
                consumidor += Preenchido(CodificarPaginaDeCodigoECF(endereco), 80);
        }
    }
    AguardaImpressao = true;
    EnviaComando(abrirNaoFiscal + consumidor, tempoDoNaoFiscal);
}

void TVEVaECFBematech::RegistraItemNaoFiscal(const QString& codCNF, Currency valor, const QByteArray&)
{
    parciais_.reset();
    if (geracao_ == GeracaoBematech::MFD) {
        EsquecerNaoFiscal();
        const QString codigo = codCNF == "SA" ? "29" : codCNF == "SU" ? "30" : codCNF;
        EnviaComando(Montador().Byte(itemNaoFiscal).Literal(codigo.toLatin1()).Numero(valor, 14, 2).Bytes());
        return;
    }
    if (!naoFiscal_.codCNF.isEmpty())
        throw EVEVaECFErro("Essa versão de ECF apenas permite o registro de 1 Item não Fiscal");
    naoFiscal_.codCNF = codCNF;
    naoFiscal_.valor = valor;
}

void TVEVaECFBematech::SubtotalizaNaoFiscal(Currency descontoAcrescimo, const QByteArray&)
{
    parciais_.reset();
    if (geracao_ == GeracaoBematech::MFD) {
        EnviaComando(Montador()
                         .Byte(subtotalNaoFiscal)
                         .Literal(descontoAcrescimo < 0 ? "d" : "a")
                         .Numero(Abs(descontoAcrescimo), 14, 2)
                         .Bytes());
        return;
    }
    naoFiscal_.valor = std::max(naoFiscal_.valor + descontoAcrescimo, Currency());
}

void TVEVaECFBematech::EfetuaPagamentoNaoFiscal(const QString& codFormaPagto, Currency valor,
                                                const QByteArray& observacao, bool imprimeVinculado)
{
    naoFiscal_.codFPG.clear();
    parciais_.reset();
    if (geracao_ == GeracaoBematech::MFD)
        EfetuaPagamento(codFormaPagto, valor, observacao, imprimeVinculado, 0);
    else
        naoFiscal_.codFPG = codFormaPagto;
}

void TVEVaECFBematech::FechaNaoFiscal(const QByteArray& observacao, int indiceBMP)
{
    parciais_.reset();
    if (geracao_ == GeracaoBematech::MFD) {
        FechaCupom(observacao, indiceBMP);
        return;
    }
    if (!naoFiscal_.codFPG.isEmpty() && !naoFiscal_.codCNF.isEmpty() && naoFiscal_.valor > 0)
        NaoFiscalCompleto(naoFiscal_.codCNF, naoFiscal_.valor, naoFiscal_.codFPG, QString::fromLatin1(observacao),
                          indiceBMP);
    // Once closed, the voucher must not be registered again by a later close.
    EsquecerNaoFiscal();
}

void TVEVaECFBematech::CancelaNaoFiscal()
{
    parciais_.reset();
    if (geracao_ == GeracaoBematech::MFD)
        EnviaComando(QByteArray(1, cancelarNaoFiscal));
    EsquecerNaoFiscal();
}

void TVEVaECFBematech::NaoFiscalCompleto(const QString& codCNF, Currency valor, const QString& codFormaPagto,
                                         const QString& obs, int indiceBMP)
{
    parciais_.reset();
    if (geracao_ == GeracaoBematech::MFD) {
        TVEVaECFClass::NaoFiscalCompleto(codCNF, valor, codFormaPagto, obs, indiceBMP);
        return;
    }
    const TVEVaECFFormaPagamento* forma = AchaFPGIndice(codFormaPagto);
    if (!forma)
        throw EVEVaECFErro("Forma de pagamento: " + codFormaPagto + " não encontrada");
    AguardaImpressao = true;
    EnviaComando(Montador()
                     .Byte(naoFiscalInteiro)
                     .Literal(codCNF.toLatin1())
                     .Numero(valor, 14, 2)
                     .Texto(CodificarPaginaDeCodigoECF(forma->Descricao), 16)
                     .Bytes(),
                 tempoDoInteiro);
}

void TVEVaECFBematech::EsquecerNaoFiscal()
{
    naoFiscal_ = {};
}

} // namespace velvora::ecf
