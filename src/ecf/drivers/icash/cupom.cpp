// The fiscal coupon, the non-fiscal vouchers and the cash movements.
#include "ecf/drivers/icash/icash.h"

#include "base/texto.h"
#include "ecf/kit/montador.h"
#include "ecf/kit/resposta.h"

namespace velvora::ecf {
namespace {

constexpr double quantidadeMaxima = 9999;
constexpr int linhasPorBloco = 4, blocosDeFechamento = 2, colunasDoBloco = 48;

/// A control byte would end the frame, or be taken for one.
QByteArray SemControles(QByteArray bytes)
{
    for (char& byte : bytes)
        if (quint8(byte) < 0x20)
            byte = ' ';
    return bytes;
}

QByteArray Centavos(Currency valor, int digitos)
{
    return Montador().Numero(valor, digitos, 2).Bytes();
}

/// The kind of a subtotal's adjustment and its amount.
QByteArray AjusteDoSubtotal(Currency descontoAcrescimo)
{
    const bool desconto = descontoAcrescimo < Currency();
    return QByteArray(desconto ? "2" : "4") + "0000" + Centavos(desconto ? -descontoAcrescimo : descontoAcrescimo, 12);
}

/// "123.456.789-09" after 18 blanks, or "11.222.333/0001-81" before 14.
QString CampoDoDocumento(const QString& documento)
{
    const QString digitos = SomenteNumeros(documento).trimmed();
    if (digitos.size() > 11)
        return QString("%1.%2.%3/%4-%5")
                   .arg(digitos.mid(0, 2), digitos.mid(2, 3), digitos.mid(5, 3), digitos.mid(8, 4),
                        digitos.mid(12, 2)) +
               QString(14, ' ');
    return QString(18, ' ') +
           QString("%1.%2.%3-%4").arg(digitos.mid(0, 3), digitos.mid(3, 3), digitos.mid(6, 3), digitos.mid(9, 2));
}

} // namespace

QByteArray TVEVaECFICash::Texto(const QString& texto, int largura)
{
    return Montador().Texto(SemControles(CodificarPaginaDeCodigoECF(texto)), largura).Bytes();
}

void TVEVaECFICash::EnviaConsumidor()
{
    if (Consumidor.Enviado() || Consumidor.Documento().isEmpty())
        return;
    Enviar("2C" + Texto(Consumidor.Nome(), 30) + Texto(Consumidor.Endereco(), 79) +
               Texto(CampoDoDocumento(Consumidor.Documento()), 32),
           5);
    Consumidor.SetEnviado(true);
}

void TVEVaECFICash::AbreCupom()
{
    RearmarAvisoDePoucoPapel();
    Enviar("200", 10);
    EnviaConsumidor();
}

void TVEVaECFICash::VendeItem(const ItemDeVenda& item)
{
    if (item.Qtd > quantidadeMaxima)
        throw EVEVaECFCMDInvalido("Quantidade deve ser inferior a 9999.");
    const int casas = item.ValorUnitario == ArredondarMeioPar(item.ValorUnitario, 2) ? 2 : 3;
    Montador venda;
    venda.Literal("21").Literal(Texto(item.Codigo, 14)).Literal(Texto(item.Descricao, 28));
    venda.Numero(item.Qtd, 7, 3).Literal(Texto(item.Unidade, 3)).Numero(item.ValorUnitario, 8, casas).Numero(casas, 1);
    venda.Literal(Texto(item.Aliquota, 7));

    // The adjustment is built first, so that one that does not fit stops the sale before it is sent.
    const AjusteDeItem& ajuste = item.Ajuste;
    const bool desconto = ajuste.DescontoAcrescimo == Variacao::Desconto;
    QByteArray ajusteDoItem;
    if (ajuste.ValorDescontoAcrescimo > Currency()) {
        if (ajuste.TipoDescontoAcrescimo == TipoDeAjuste::Percentual)
            ajusteDoItem = (desconto ? "1" : "3") + Montador().Numero(ajuste.ValorDescontoAcrescimo, 4, 2).Bytes() +
                           QByteArray(12, '0');
        else
            ajusteDoItem = (desconto ? "2" : "4") + QByteArray("0000") + Centavos(ajuste.ValorDescontoAcrescimo, 12);
    }

    const QByteArray resposta = Enviar(venda.Bytes(), 7);
    if (ajusteDoItem.isEmpty())
        return;
    const qint64 numero = Resposta(resposta).Trecho(1, 3).Inteiro();
    Enviar("26" + ajusteDoItem + Montador().Numero(numero, 3).Bytes(), 4);
}

void TVEVaECFICash::CancelaItemVendido(int numItem)
{
    Enviar("25" + Montador().Numero(numItem, 3).Bytes(), 10);
}

void TVEVaECFICash::Ajustar(const QByteArray& comando, Currency descontoAcrescimo)
{
    if (descontoAcrescimo != Currency())
        Enviar(comando + AjusteDoSubtotal(descontoAcrescimo));
}

void TVEVaECFICash::SubtotalizaCupom(Currency descontoAcrescimo, const QByteArray&)
{
    Ajustar("27", descontoAcrescimo);
}

void TVEVaECFICash::EfetuaPagamento(const QString& codFormaPagto, Currency valor, const QByteArray&, bool, int)
{
    Enviar("22" + Texto(codFormaPagto, 2) + Centavos(valor, 13));
}

QByteArrayList TVEVaECFICash::BlocosDeFechamento(const QByteArray& observacao)
{
    const QByteArrayList linhas = QuebrarBytes(observacao, Colunas()).mid(0, linhasPorBloco * blocosDeFechamento);
    QByteArrayList blocos;
    for (qsizetype inicio = 0; inicio < linhas.size(); inicio += linhasPorBloco) {
        QByteArray bloco;
        for (qsizetype linha = inicio; linha < inicio + linhasPorBloco; ++linha)
            bloco += '0' + Montador().Texto(SemControles(linhas.value(linha)), colunasDoBloco).Bytes();
        blocos << bloco;
    }
    return blocos;
}

void TVEVaECFICash::Fechar(const QByteArray& abertura, const QByteArray& observacao, const QByteArray& fechamento)
{
    for (const QByteArray& bloco : BlocosDeFechamento(observacao))
        Enviar(abertura + bloco, 6);
    EnviaConsumidor();
    Enviar(fechamento, 5);
}

void TVEVaECFICash::FechaCupom(const QByteArray& observacao, int)
{
    Fechar("23", observacao, "17");
}

void TVEVaECFICash::CancelaCupom(int)
{
    if (Estado() == estLivre)
        Enviar("2A", 20);
    else
        Enviar("29", 8);
}

void TVEVaECFICash::AbreNaoFiscal(const QString& CPF_CNPJ, const QString&, const QString&)
{
    if (!CPF_CNPJ.trimmed().isEmpty())
        Consumidor.AtribuiConsumidor(CPF_CNPJ, Consumidor.Nome(), Consumidor.Endereco());
    Enviar("30", 10);
    EnviaConsumidor();
}

void TVEVaECFICash::RegistraItemNaoFiscal(const QString& codCNF, Currency valor, const QByteArray&)
{
    Enviar("31" + Centavos(valor, 12) + Texto(codCNF, 2));
}

void TVEVaECFICash::SubtotalizaNaoFiscal(Currency descontoAcrescimo, const QByteArray&)
{
    Ajustar("37", descontoAcrescimo);
}

void TVEVaECFICash::EfetuaPagamentoNaoFiscal(const QString& codFormaPagto, Currency valor, const QByteArray&, bool)
{
    Enviar("32" + Texto(codFormaPagto, 2) + Centavos(valor, 13));
}

void TVEVaECFICash::FechaNaoFiscal(const QByteArray& observacao, int)
{
    Fechar("33", observacao, "18");
}

void TVEVaECFICash::CancelaNaoFiscal()
{
    Enviar(Estado() == estNaoFiscal ? "38" : "39", 16);
}

void TVEVaECFICash::Sangria(Currency valor, const QString& obs, const QString& descricaoCNF,
                            const QString& descricaoFPG, int)
{
    const TVEVaECFComprovanteNaoFiscal* comprovante = AchaCNFDescricao(descricaoCNF, true);
    if (!comprovante)
        throw EVEVaECFErro("Não existe nenhum Comprovante Não Fiscal cadastrado como: \"" + descricaoCNF + "\"");
    const TVEVaECFFormaPagamento* forma = AchaFPGDescricao(descricaoFPG, true, true, false);
    if (!forma)
        throw EVEVaECFErro("Não existe nenhuma Forma de Pagamento cadastrada como: \"" + descricaoFPG + "\"");
    const QByteArrayList blocos = BlocosDeFechamento(CodificarPaginaDeCodigoECF(obs));
    Enviar("41" + Texto(comprovante->Indice, 2) + Texto(forma->Indice, 2) + Centavos(valor, 13) + blocos.value(0), 15);
}

void TVEVaECFICash::Suprimento(Currency valor, const QString& obs, const QString& descricaoCNF,
                               const QString& descricaoFPG, int indiceBMP)
{
    const bool suprimento = descricaoCNF.trimmed().toUpper() == "SUPRIMENTO";
    Sangria(valor, obs, suprimento ? QString("FUNDO DE CAIXA") : descricaoCNF, descricaoFPG, indiceBMP);
}

} // namespace velvora::ecf
