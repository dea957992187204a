// The component's reports, linked vouchers and readings of the day and the memories.
#include "base/arquivos.h"
#include "base/numeros.h"
#include "base/pagina_de_codigo.h"
#include "ecf/ecf.h"
#include "ecf/identificacao_paf.h"

namespace velvora::ecf {

// Does nothing while the RFD writer is inactive. The methods that open a management report or a
// linked voucher, and the Z reduction, call it before their printer command, so the parameters are
// checked while nothing has been printed yet.
void TVEVaECF::VerificarRFD() const
{
    if (RFDAtivo())
        rfd_->VerificaParametros();
}

// Called after a command has succeeded, with a two-letter kind such as "RG" or "CC". The counter
// grows even when the RFD writer is inactive; only the entry in the RFD depends on it.
void TVEVaECF::RegistrarDocumento(const QString& denominacao)
{
    ++documentosRegistrados_;
    if (RFDAtivo())
        rfd_->Documento(denominacao);
}

void TVEVaECF::AbreRelatorioGerencial(int indice)
{
    VerificarRFD();
    // Executar's result decides whether the report counts as a document: on false, neither the
    // counter nor the RFD changes.
    if (Executar("AbreRelatorioGerencial", {QString::number(indice)}, [&] { driver_->AbreRelatorioGerencial(indice); }))
        RegistrarDocumento("RG");
}

void TVEVaECF::LinhaRelatorioGerencial(const QString& linha, int indiceBMP)
{
    Executar("LinhaRelatorioGerencial", {linha}, [&] {
        // The bitmap index goes out with the first block only, because std::exchange leaves 0 for
        // the rest: a text of three blocks with index 2 is sent with 2, 0 and 0.
        for (const QByteArray& bloco : BlocosDeRelatorio(linha))
            driver_->LinhaRelatorioGerencial(bloco, std::exchange(indiceBMP, 0));
    });
}

void TVEVaECF::AbreCupomVinculado(const QString& COO, const QString& codFormaPagto,
                                  const QString& codComprovanteNaoFiscal, Currency valor)
{
    VerificarRFD();
    // The value passed to Executar as text is the one received, while the driver gets it rounded
    // and gets both codes without surrounding blanks. The result is kept so that the voucher is
    // registered only once it is really open.
    const bool aberto =
        Executar("AbreCupomVinculado", {COO, codFormaPagto, codComprovanteNaoFiscal, FormatarDecimal(valor)}, [&] {
            driver_->AbreCupomVinculado(COO, codFormaPagto.trimmed(), codComprovanteNaoFiscal.trimmed(),
                                        ArredondarMeioPar(valor));
        });
    if (aberto)
        RegistrarDocumento("CC");
}

void TVEVaECF::LinhaCupomVinculado(const QString& linha)
{
    Executar("LinhaCupomVinculado", {linha}, [&] {
        // A text that gives no lines still yields one empty block, so the driver is called at
        // least once.
        for (const QByteArray& bloco : BlocosDeRelatorio(linha))
            driver_->LinhaCupomVinculado(bloco);
    });
}

void TVEVaECF::FechaRelatorio()
{
    Executar("FechaRelatorio", {}, [this] { driver_->FechaRelatorio(); });
}

int TVEVaECF::EstornaCCD(bool todos)
{
    // Starts at 0 so that a command that did not run reports no reversal and registers nothing.
    int estornados = 0;
    Executar("EstornaCCD", {}, [&] { estornados = driver_->EstornaCCD(todos); });
    // One "NC" is registered however many vouchers the driver reversed in this call.
    if (estornados > 0)
        RegistrarDocumento("NC");
    return estornados;
}

void TVEVaECF::PulaLinhas(int numLinhas)
{
    Executar("PulaLinhas", {QString::number(numLinhas)}, [&] { driver_->PulaLinhas(numLinhas); });
}

void TVEVaECF::CortaPapel(bool corteParcial)
{
    Executar("CortaPapel", {}, [&] { driver_->CortaPapel(corteParcial); });
}

void TVEVaECF::RelatorioGerencial(const QStringList& relatorio, int vias, int indice)
{
    // Passo gives back the driver, which receives the whole report, its copies and its index in
    // one call instead of line by line.
    Passo("RelatorioGerencial").RelatorioGerencial(relatorio, vias, indice);
}

void TVEVaECF::CupomVinculado(const QString& COO, const QString& codFormaPagto, const QString& codComprovanteNaoFiscal,
                              Currency valor, const QStringList& relatorio, int vias)
{
    Passo("CupomVinculado").CupomVinculado(COO, codFormaPagto, codComprovanteNaoFiscal, valor, relatorio, vias);
}

void TVEVaECF::PafMF_RelParametrosConfiguracao(const TVEVaECFInfoPaf& infoPafECF, int indiceRelatorio)
{
    // The text is laid out for the printer's current column count and printed as a single copy.
    RelatorioGerencial(RelatorioDeParametros(infoPafECF, Colunas()), 1, indiceRelatorio);
}

// The two readings go ahead whatever the RFD writer lacks, for it is from them that its data are taken.

void TVEVaECF::LeituraX()
{
    if (Executar("LeituraX", {}, [this] { driver_->LeituraX(); }))
        RegistrarDocumento("LX");
}

void TVEVaECF::LeituraMemoriaFiscal(const Intervalo& intervalo, bool simplificada)
{
    if (Executar("LeituraMemoriaFiscal", {}, [&] { driver_->LeituraMemoriaFiscal(intervalo, simplificada); }))
        RegistrarDocumento("MF");
}

void TVEVaECF::ReducaoZ(const QDateTime& dataHora)
{
    VerificarRFD();
    // The day's data are read before the command, since the reduction closes the day they
    // describe. They reach the RFD only after the printer has accepted the reduction, and are not
    // read at all when the RFD is inactive.
    const QString dadosDoDia = RFDAtivo() ? DadosReducaoZ() : QString();
    if (Executar("ReducaoZ", {}, [&] { driver_->ReducaoZ(dataHora); }) && RFDAtivo())
        rfd_->ReducaoZ(dadosDoDia);
}

void TVEVaECF::LeituraMFDSerial(const Intervalo& intervalo, const QString& nomeArquivo,
                                const TVEVaECFTipoDocumentoSet& documentos)
{
    TVEVaECFClass& driver = Passo("LeituraMFDSerial(" + nomeArquivo + ")");
    // A printer without MFD is refused before anything is read or written.
    if (!MFD())
        throw EVEVaECFCMDInvalido("A Impressora " + ModeloStr() + " não possui MFD");
    // The reading is an argument of the call, so it is complete before the file is touched, and a
    // reading that raises leaves no new file. Each line ends in CR LF, the last one too.
    GravarArquivo(nomeArquivo, Codificar(driver.LeituraMFDSerial(intervalo, documentos).join("\r\n") + "\r\n"));
}

void TVEVaECF::CorrigeEstadoErro(bool reducao)
{
    // The state and the coupon number are taken before the correction, because afterwards the
    // coupon may be gone. The number is read from the printer only for an active RFD; otherwise 0
    // is passed on.
    const TVEVaECFEstado estado = Estado();
    const bool cupomAberto = estado == estVenda || estado == estPagamento;
    const int COO = cupomAberto && RFDAtivo() ? LerContador(Dado::NumCupom) : 0;
    // The driver cancels an open coupon without coming back through here.
    if (Executar("CorrigeEstadoErro", {}, [&] { driver_->CorrigeEstadoErro(reducao); }) && cupomAberto)
        RegistrarCancelamento(COO);
}

} // namespace velvora::ecf
