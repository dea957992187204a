// The operations that only a driver can supply.
#include "ecf/driver.h"

namespace velvora::ecf {

// This default and those below stand in for an operation until a driver overrides it, and each
// ends by reporting that it is not available. The body has no return statement although a value is
// promised, so ErroNaoImplementado must not return: flowing off the end would be undefined
// behaviour.
QByteArray TVEVaECFClass::RetornaInfoECF(const QString&)
{
    ErroNaoImplementado("RetornaInfoECF");
}

// The day's collection asks for these totals before it copies any rate, within one attempt. A
// driver that ends here therefore delivers no rates for the day, while the other tables are still
// collected.
void TVEVaECFClass::LerTotaisAliquota()
{
    ErroNaoImplementado("LerTotaisAliquota");
}

void TVEVaECFClass::ProgramaAliquota(double, Tributo, const QString&)
{
    ErroNaoImplementado("ProgramaAliquota");
}

// In the day's collection this reading comes before the payment forms and the change are copied,
// so a failure here leaves both of them out.
void TVEVaECFClass::LerTotaisFormaPagamento()
{
    ErroNaoImplementado("LerTotaisFormaPagamento");
}

// The description comes by non-const reference, which lets an override hand back a changed text.
// This default leaves the caller's string as it was. The same holds for the other operations that
// program a table entry by its description.
void TVEVaECFClass::ProgramaFormaPagamento(QString&, bool, const QString&)
{
    ErroNaoImplementado("ProgramaFormaPagamento");
}

// The collection of the day's figures does not call this one: it loads the reports and copies the
// list, so a driver can leave this default in place and still deliver them.
void TVEVaECFClass::LerTotaisRelatoriosGerenciais()
{
    ErroNaoImplementado("LerTotaisRelatoriosGerenciais");
}

void TVEVaECFClass::ProgramaRelatorioGerencial(QString&, const QString&)
{
    ErroNaoImplementado("ProgramaRelatóriosGerenciais");
}

// ColetarTabelasDaReducaoZ asks for these totals before it copies the vouchers, so an error at
// this point leaves both the list and its overall total unfilled.
void TVEVaECFClass::LerTotaisComprovanteNaoFiscal()
{
    ErroNaoImplementado("LerTotaisComprovanteNaoFiscal");
}

void TVEVaECFClass::ProgramaComprovanteNaoFiscal(QString&, const QString&, const QString&)
{
    ErroNaoImplementado("ProgramaComprovanteNaoFiscal");
}

// TVEVaECFBematech does not override this, so units cannot be programmed through that driver.
void TVEVaECFClass::ProgramaUnidadeMedida(QString&)
{
    ErroNaoImplementado("ProgramaUnidadeMedida");
}

void TVEVaECFClass::AbreCupom()
{
    ErroNaoImplementado("AbreCupom");
}

void TVEVaECFClass::LegendaInmetroProximoItem()
{
    ErroNaoImplementado("LegendaInmetroProximoItem");
}

void TVEVaECFClass::VendeItem(const ItemDeVenda&)
{
    ErroNaoImplementado("VendeItem");
}

void TVEVaECFClass::VendeItemEx(const ItemDeVenda&, const TributacaoDoItem&)
{
    ErroNaoImplementado("VendeItemEx");
}

void TVEVaECFClass::DescontoAcrescimoItemAnterior(const AjusteDeItem&, int)
{
    ErroNaoImplementado("DescontoAcrescimoItemAnterior");
}

void TVEVaECFClass::CancelaItemVendido(int)
{
    ErroNaoImplementado("CancelaItemVendido");
}

// Separate from the cancellation of a whole item: a driver may supply that one and leave this
// default, as TVEVaECFBematech does.
void TVEVaECFClass::CancelaItemVendidoParcial(int, double)
{
    ErroNaoImplementado("CancelaItemVendidoParcial");
}

void TVEVaECFClass::CancelaDescontoAcrescimoItem(int, Variacao)
{
    ErroNaoImplementado("CancelaDescontoAcrescimoItem");
}

void TVEVaECFClass::SubtotalizaCupom(Currency, const QByteArray&)
{
    ErroNaoImplementado("SubtotalizaCupom");
}

// TVEVaECFBematech overrides the cancellation of an item's adjustment but not this one for the
// subtotal, so supporting one says nothing about the other.
void TVEVaECFClass::CancelaDescontoAcrescimoSubTotal(Variacao)
{
    ErroNaoImplementado("CancelaDescontoAcrescimoSubTotal");
}

void TVEVaECFClass::EfetuaPagamento(const QString&, Currency, const QByteArray&, bool, int)
{
    ErroNaoImplementado("EfetuaPagamento");
}

void TVEVaECFClass::EstornaPagamento(const QString&, const QString&, Currency, const QByteArray&)
{
    ErroNaoImplementado("EstornaPagamento");
}

void TVEVaECFClass::FechaCupom(const QByteArray&, int)
{
    ErroNaoImplementado("FechaCupom");
}

void TVEVaECFClass::CancelaCupom(int)
{
    ErroNaoImplementado("CancelaCupom");
}

void TVEVaECFClass::AbreNaoFiscal(const QString&, const QString&, const QString&)
{
    ErroNaoImplementado("AbreNaoFiscal");
}

void TVEVaECFClass::RegistraItemNaoFiscal(const QString&, Currency, const QByteArray&)
{
    ErroNaoImplementado("RegistraItemNaoFiscal");
}

void TVEVaECFClass::CancelaItemNaoFiscal(int)
{
    ErroNaoImplementado("CancelaItemNaoFiscal");
}

void TVEVaECFClass::AbreRelatorioGerencial(int)
{
    ErroNaoImplementado("AbreRelatorioGerencial");
}

void TVEVaECFClass::LinhaRelatorioGerencial(const QByteArray&, int)
{
    ErroNaoImplementado("LinhaRelatorioGerencial");
}

void TVEVaECFClass::AbreCupomVinculado(const QString&, const QString&, const QString&, Currency)
{
    ErroNaoImplementado("AbreCupomVinculado");
}

void TVEVaECFClass::LinhaCupomVinculado(const QByteArray&)
{
    ErroNaoImplementado("LinhaCupomVinculado");
}

void TVEVaECFClass::SegundaViaVinculado()
{
    ErroNaoImplementado("SegundaViaVinculado");
}

void TVEVaECFClass::ReimpressaoVinculado()
{
    ErroNaoImplementado("ReimpressãoVinculado");
}

// The int result is never produced here. A caller gets an error and no number, so it cannot take a
// missing operation for a count of zero.
int TVEVaECFClass::EstornaCCD(bool)
{
    ErroNaoImplementado("EstornaCCD");
}

void TVEVaECFClass::FechaRelatorio()
{
    ErroNaoImplementado("FechaRelatorio");
}

void TVEVaECFClass::LeituraX()
{
    ErroNaoImplementado("LeituraX");
}

// An unsupported reading ends in an error and not in an empty list, so it cannot be mistaken for a
// report without lines. The other readings that return lines keep the same rule.
QStringList TVEVaECFClass::LeituraXSerial()
{
    ErroNaoImplementado("LeituraXSerial");
}

void TVEVaECFClass::ReducaoZ(const QDateTime&)
{
    ErroNaoImplementado("ReducaoZ");
}

void TVEVaECFClass::LeituraMemoriaFiscal(const Intervalo&, bool)
{
    ErroNaoImplementado("LeituraMemoriaFiscal");
}

QStringList TVEVaECFClass::LeituraMemoriaFiscalSerial(const Intervalo&, bool)
{
    ErroNaoImplementado("LeituraMemoriaFiscalSerial");
}

QStringList TVEVaECFClass::LeituraMFDSerial(const Intervalo&, const TVEVaECFTipoDocumentoSet&)
{
    ErroNaoImplementado("LeituraMFDSerial");
}

void TVEVaECFClass::EspelhoMFD_DLL(const Intervalo&, const QString&, const TVEVaECFTipoDocumentoSet&)
{
    ErroNaoImplementado("EspelhoMFD_DLL");
}

void TVEVaECFClass::ArquivoMFD_DLL(const Intervalo&, const QString&, const TVEVaECFTipoDocumentoSet&,
                                   TVEVaECFFinalizaArqMFD, TVEVaECFTipoContador)
{
    ErroNaoImplementado("ArquivoMFD_DLL");
}

void TVEVaECFClass::ArquivoMF_Binario_DLL(const QString&)
{
    ErroNaoImplementado("ArquivoMF_Binario_DLL");
}

void TVEVaECFClass::ArquivoMFD_Binario_DLL(TVEVaECFTipoDownloadMFD, const QString&, const QString&, const QString&)
{
    ErroNaoImplementado("ArquivoMFD_Binario_DLL");
}

// Throws directly, with a sentence that carries the model's name, instead of going through
// ErroNaoImplementado: the text speaks of the printer and not of a method.
void TVEVaECFClass::AbreGaveta()
{
    throw EVEVaECFCMDInvalido("A Impressora " + ModeloStr() + " não manipula Gavetas");
}

void TVEVaECFClass::ImprimeCheque(const Cheque&)
{
    throw EVEVaECFCMDInvalido("Rotina de Impressão de Cheques não implementada para Impressora " + ModeloStr() + " ");
}

void TVEVaECFClass::CancelaImpressaoCheque()
{
    ErroNaoImplementado("CancelaImpressaoCheque");
}

// The throw stands in place of a return value, so no empty reading is handed back.
// TVEVaECFBematech prints cheques but does not override this reading.
QByteArray TVEVaECFClass::LeituraCMC7()
{
    throw EVEVaECFCMDInvalido("Rotina de Leitura de CMC7 de Cheques não implementada para Impressora " + ModeloStr() +
                              " ");
}

void TVEVaECFClass::MudaHorarioVerao()
{
    ErroNaoImplementado("MudaHorarioVerao");
}

// The text includes the parameter because both overloads share one name, and the message must tell
// which of them was called.
void TVEVaECFClass::MudaHorarioVerao(bool)
{
    ErroNaoImplementado("MudaHorarioVerao(EHorarioVerao: Boolean)");
}

void TVEVaECFClass::MudaArredondamento(bool)
{
    ErroNaoImplementado("MudaArredondamento");
}

void TVEVaECFClass::ImpactoAgulhas(int)
{
    throw EVEVaECFCMDInvalido("A Impressora " + ModeloStr() + " não permite ajustar o Impacto das Agulhas");
}

void TVEVaECFClass::IdentificaPAF(const QString&, const QString&)
{
    ErroNaoImplementado("IdentificaPAF");
}

// False is not used to say that the operation is missing: the error says it, and the output string
// is left untouched.
bool TVEVaECFClass::DecodificaTexto(char, const QString&, QString&)
{
    ErroNaoImplementado("DecodificaTexto");
}

void TVEVaECFClass::ProgramarBitmapPromocional(int, const QString&, TVEVaAlinhamento)
{
    ErroNaoImplementado("ProgramarBitmapPromocional");
}

} // namespace velvora::ecf
