/*
 * Gives a slip the rules that depend on its bank and on the component that owns it. A title keeps
 * a pointer to its TVEVaBoleto and asks it, at each call, for the bank, the layout and the file
 * date, so the component must outlive the title. The setters that can refuse a value check it
 * before they assign, and a throw leaves the title as it was.
 */
#include "boleto/titulo.h"

#include "base/texto.h"
#include "boleto/boleto.h"
#include "boleto/motor_de_impressao.h"

namespace velvora::boleto {
namespace {

bool EhAceito(const QString& codigo, const QString& aceitos)
{
    // The empty code needs its own test, because contains() answers true for an empty text.
    return !codigo.isEmpty() && aceitos.contains(codigo);
}

} // namespace

QString TVEVaOcorrencia::CodigoBanco() const
{
    return boleto_->Banco->TipoOCorrenciaToCod(Tipo);
}

QString TVEVaOcorrencia::Descricao() const
{
    return boleto_->Banco->TipoOcorrenciaToDescricao(Tipo);
}

// The result is a reference, hence the static default. Blanks alone count as empty.
const QString& TVEVaTitulo::Especie() const
{
    static const QString duplicataMercantil = QStringLiteral("DM");
    return QStringView(EspecieDoc).trimmed().isEmpty() ? duplicataMercantil : EspecieDoc;
}

TVEVaTitulo::TVEVaTitulo(const TVEVaBoleto& boleto)
    : CaracTitulo(boleto.Cedente.CaracTitulo), LocalPagamento(boleto.Banco.LocalPagamento()),
      DataProcessamento(boleto.Agora().date()), OcorrenciaOriginal(boleto), boleto_(&boleto)
{
}

void TVEVaTitulo::SetCarteira(const QString& carteira)
{
    carteira_ = NaLarguraDoBanco(carteira, boleto_->Banco->TamanhoCarteira);
}

void TVEVaTitulo::SetNossoNumero(const QString& numero)
{
    // Punctuation goes before the length is measured: with a maximum of 8, "12-34" is stored as
    // "00001234".
    const QString digitos = SomenteNumeros(numero);
    const int maximo = boleto_->Banco->CalcularTamMaximoNossoNumero(carteira_, digitos);
    if (digitos.size() > maximo)
        throw ErroDeBoleto("Tamanho Máximo do Nosso Número é: " + QString::number(maximo), {Ajuste::NossoNumero});
    nossoNumero_ = ZerosEsquerda(digitos, maximo);
}

void TVEVaTitulo::SetNossoNumeroSemLimite(const QString& numero)
{
    nossoNumero_ = SomenteNumeros(numero);
}

void TVEVaTitulo::SetCodigoMora(const QString& codigo)
{
    // The current code may be set again without a check, so writing back the initial empty value
    // does not raise.
    if (codigo != codigoMora_ && !EhAceito(codigo, boleto_->Banco->CodigosMoraAceitos))
        throw ErroDeBoleto("Código de Mora/Juros informado não é permitido para este banco!");
    codigoMora_ = codigo;
}

void TVEVaTitulo::SetCodigoGeracao(const QString& codigo)
{
    if (codigo != codigoGeracao_ && !EhAceito(codigo, boleto_->Banco->CodigosGeracaoAceitos))
        throw ErroDeBoleto("Código de Geração Inválido!");
    codigoGeracao_ = codigo;
}

void TVEVaTitulo::SetTotalParcelas(int total)
{
    // To shorten a booklet from 12 to 6 while the instalment is 10, lower the instalment first.
    if (EmCarne() && total < parcela_)
        throw ErroDeBoleto("Numero da Parcela Atual deve ser menor ou igual o Total de Parcelas do Carnê");
    totalParcelas_ = total;
}

void TVEVaTitulo::SetParcela(int parcela)
{
    if (EmCarne() && parcela > totalParcelas_)
        throw ErroDeBoleto("Numero da Parcela Atual deve ser menor que o Total de Parcelas do Carnê");
    parcela_ = parcela;
}

int TVEVaTitulo::DiasAteOProtesto() const
{
    // daysTo is 0 when either date is absent.
    return int(std::max<qint64>(Vencimento.daysTo(DataProtesto), 0));
}

QDate TVEVaTitulo::InicioDaMulta() const
{
    // Without a due date either, the result is an invalid date.
    return DataMoraJuros.isValid() ? DataMoraJuros : Vencimento.addDays(1);
}

qint64 TVEVaTitulo::Sequencia() const
{
    return boleto_->Banco->SequenciaDoTitulo(*this);
}

QDate TVEVaTitulo::DataDeQuitacao() const
{
    // The first valid date wins in this order, and the file's own date stands in when all are
    // absent.
    for (const QDate data : {DataBaixa, DataOcorrencia, DataCredito}) {
        if (data.isValid())
            return data;
    }
    return boleto_->DataArquivo;
}

bool TVEVaTitulo::EmCarne() const
{
    // With no print engine attached there is no layout, and the instalment limits do not apply.
    return boleto_->VEVaBoletoFC() && boleto_->VEVaBoletoFC()->LayOut == lCarne;
}

} // namespace velvora::boleto
