// Management reports, linked vouchers and their reversal, paper, the drawer and cheques.
#include "base/numeros.h"
#include "ecf/drivers/fiscnet/fiscnet.h"
#include "ecf/kit/montador.h"
#include "ecf/kit/tentativas.h"

namespace velvora::ecf {
namespace {

/// The most that one command prints.
constexpr qsizetype tamanhoDoBloco = 492;
constexpr int pausaDoCorte = 100;
constexpr int pausaDoCMC7 = 500;
/// Avanco counts in these steps.
constexpr int passosPorLinha = 30;

qint64 NumeroOuZero(const QString& texto)
{
    return LerInteiro(texto.trimmed()).value_or(0);
}

} // namespace

void TVEVaECFFiscNET::AbreRelatorioGerencial(int indice)
{
    if (indice == 0) {
        const bool existe = Tentar([this] {
            Novo("LeGerencial").AddParamInteger("CodGerencial", 0);
            Enviar();
        });
        if (!existe) {
            Novo("DefineGerencial")
                .AddParamInteger("CodGerencial", 0)
                .AddParamString("DescricaoGerencial", "Relatorio Gerencial")
                .AddParamString("NomeGerencial", "Relatorio Gerencial");
            Enviar();
        }
    }
    Novo("AbreGerencial", 5).AddParamInteger("CodGerencial", indice);
    Enviar();
}

void TVEVaECFFiscNET::ImprimirEmBlocos(const QByteArray& texto)
{
    QByteArray resto;
    for (const QByteArray& linha : QuebrarBytes(texto, Colunas()))
        resto += linha + '\n';
    while (!resto.isEmpty()) {
        QByteArray bloco = resto;
        if (bloco.size() > tamanhoDoBloco) {
            bloco = resto.left(tamanhoDoBloco);
            const qsizetype quebra = bloco.lastIndexOf('\n');
            bloco = quebra >= 0 ? bloco.left(quebra + 1) : resto.left(Colunas());
        }
        const int timeOut = int(bloco.count('\n') / 4);
        if (timeOut > 3)
            AguardaImpressao = true;
        Novo("ImprimeTexto", timeOut).AddParamString("TextoLivre", bloco);
        Enviar();
        qsizetype seguinte = bloco.size();
        if (bloco.size() == Colunas() && !bloco.endsWith('\n') && seguinte < resto.size() && resto[seguinte] == '\n')
            ++seguinte;
        resto.remove(0, seguinte);
    }
}

void TVEVaECFFiscNET::LinhaRelatorioGerencial(const QByteArray& linha, int)
{
    ImprimirEmBlocos(linha);
}

void TVEVaECFFiscNET::AbreCupomVinculado(const QString& COO, const QString& codFormaPagto, const QString&,
                                         Currency valor)
{
    if (!AchaFPGIndice(codFormaPagto))
        throw EVEVaECFErro("Forma de Pagamento: " + codFormaPagto + " não foi cadastrada.");
    Novo("AbreCreditoDebito", 5)
        .AddParamInteger("CodMeioPagamento", NumeroOuZero(codFormaPagto))
        .AddParamInteger("COO", NumeroOuZero(COO))
        .AddParamDouble("Valor", valor);
    Enviar();
}

int TVEVaECFFiscNET::EstornaCCD(bool todos)
{
    if (TipoUltimoDocumento() != docCCD)
        return 0;
    qint64 coo = LerDado(Dado::NumCupom).toLongLong();
    int estornos = 0;
    do {
        try {
            Novo("EstornaCreditoDebito").AddParamInteger("COO", coo);
            Enviar();
            Novo("EncerraDocumento").AddParamString("Operador", OperadorDoCaixa());
            Enviar();
        } catch (const EVEVaECFErro& erro) {
            if (todos && Recusou(erro, "ErroCMDCOOInvalido"))
                break;
            throw;
        }
        --coo;
        ++estornos;
    } while (todos && estornos < limiteDeEstornos);
    return estornos;
}

void TVEVaECFFiscNET::FechaRelatorio()
{
    if (Estado() != estRelatorio)
        return;
    Novo("EncerraDocumento", 5).AddParamString("Operador", OperadorDoCaixa());
    Enviar();
}

void TVEVaECFFiscNET::PulaLinhas(int numLinhas)
{
    Novo("AvancaPapel").AddParamInteger("Avanco", (numLinhas == 0 ? LinhasEntreCupons : numLinhas) * passosPorLinha);
    Enviar();
}

void TVEVaECFFiscNET::CortaPapel(bool corteParcial)
{
    Novo("CortaPapel").AddParamInteger("TipoCorte", corteParcial ? 1 : 0);
    Enviar();
    Pausar(pausaDoCorte);
}

void TVEVaECFFiscNET::AbreGaveta()
{
    Novo("AbreGaveta");
    Enviar();
}

void TVEVaECFFiscNET::CancelaImpressaoCheque()
{
    Novo("ChancelaCheque");
    Enviar();
}

QByteArray TVEVaECFFiscNET::LeituraCMC7()
{
    AguardaImpressao = true;
    const QByteArray CMC7 = LeTexto("CMC7Documento");
    Pausar(pausaDoCMC7);
    return CMC7;
}

} // namespace velvora::ecf
