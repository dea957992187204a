// The records of a day's RFD file.
#include "base/datas.h"
#include "base/ini.h"
#include "base/numeros.h"
#include "ecf/ecf.h"
#include "ecf/paf/rfd.h"
#include "ecf/paf/rfd_linha.h"

#include <QFile>

namespace velvora::ecf {
namespace {

// Each record type stands beside the line file that holds its records, in the order in which they
// go into the day's file. GerarArqRFD walks the same table to see whether the day had movement and
// to delete the files, so a new kind added here is covered in all three places.
constexpr std::pair<const char*, const char*> arquivosDeLinhas[] = {
    {"E14", arquivoDeCupons}, {"E15", arquivoDeItens}, {"E16", arquivoDeDocumentos}, {"E21", arquivoDePagamentos}};

struct TotalizadorDaReducao {
    const char* codigo;
    const char* secao;
    const char* chave;
};

// The code goes into the E13 record, and the section and key say where the reduction's data keep
// the figure. A missing figure still gives its record, with 0.
constexpr TotalizadorDaReducao totalizadoresFixos[] = {
    {"F1", "OutrasICMS", "TotalSubstituicaoTributaria"}, {"I1", "OutrasICMS", "TotalIsencao"},
    {"N1", "OutrasICMS", "TotalNaoTributado"},           {"AT", "Totalizadores", "TotalAcrescimos"},
    {"DT", "Totalizadores", "TotalDescontos"},           {"Can-T", "Totalizadores", "TotalCancelamentos"},
    {"OPNF", "Totalizadores", "TotalNaoFiscal"},
};

constexpr const char* tipoDoECF = "ECF-IF ";

} // namespace

// Builds the whole file in memory from the reduction's data, the line files and the writer's
// fields. It keeps only a reference to the writer, which must outlive it and still be on the day
// being closed.
class TVEVaRFD::ArquivoDoDia {
public:
    // CRZ_ is read out of z_, so z_ must stay declared before it.
    explicit ArquivoDoDia(const TVEVaRFD& rfd)
        : rfd_(rfd), z_(Ini::Carregar(rfd.ArqReducaoZ())), CRZ_(z_.Ler("ECF", "NumCRZ"))
    {
        // "BEMATECH | ECF-IF MP-20 FI" splits into "BEMATECH" and "ECF-IF MP-20 FI". With the
        // brand alone there is no second section, and the model stays blank.
        const QString marcaEModelo = rfd.AchaRFDID(rfd.ECF_RFDID);
        marca_ = marcaEModelo.section('|', 0, 0).trimmed();
        modelo_ = marcaEModelo.section('|', 1).trimmed();
    }

    // A day noticed as over without a reduction has no E12 or E13, only the headers and what the
    // line files hold.
    QByteArray Conteudo() const
    {
        QByteArrayList registros{E00(), E01(), E02()};
        if (QFile::exists(rfd_.ArqReducaoZ()))
            registros << E12() << E13();
        for (const auto& [tipo, arquivo] : arquivosDeLinhas) {
            for (QByteArray linha : rfd_.LerLinhasTemp(arquivo)) {
                // The check also cuts the check value off the line, so it has to come before the
                // line is copied into the record.
                const bool intacta = rfd_.VerificaHashLinha(linha);
                registros << ComPrefixo(tipo, intacta).Literal(linha).Bytes();
            }
        }
        return registros.join("\r\n") + "\r\n";
    }

private:
    /// The record type, the serial number and the letter of an additional fiscal memory.
    LinhaRFD ComSerie(const char* tipo) const
    {
        // A serial number that ends in "A" puts "A" in the extra column; one that ends in a digit
        // leaves that column blank.
        const QString ultimo = SomenteAlfanumericos(rfd_.numSerie_.right(1));
        return LinhaRFD().Literal(tipo).Texto(rfd_.numSerie_, 20).Texto(SoDigitos(ultimo) ? "" : ultimo, 1);
    }

    /// Question marks in the model show a line that was altered after it was written.
    LinhaRFD ComPrefixo(const char* tipo, bool intacta = true) const
    {
        // The padding comes before the replacement, so that even an unknown, blank model shows as
        // question marks.
        const QString modelo = intacta ? modelo_ : AjustarDireita(modelo_, 20).replace(' ', '?');
        return ComSerie(tipo).Texto(modelo, 20).Numero(rfd_.CONT_NumUsuario, 2);
    }

    Currency ValorDaReducao(const QString& secao, const QString& chave) const
    {
        return LerCurrency(z_.Ler(secao, chave)).value_or(0);
    }

    QByteArray E00() const
    {
        LinhaRFD linha = ComSerie("E00");
        linha.Numero(rfd_.CONT_NumUsuario, 2).Literal(tipoDoECF).Texto(marca_, 20).Texto(modelo_, 20);
        linha.Digitos(rfd_.SH_COO, 6).Digitos(rfd_.SH_NumeroAplicativo, 2);
        linha.Digitos(rfd_.SH_CNPJ, 14).Digitos(rfd_.SH_IE, 14).Digitos(rfd_.SH_IM, 14).Texto(rfd_.SH_RazaoSocial, 40);
        linha.Texto(rfd_.SH_NomeAplicativo, 40).Texto(rfd_.SH_VersaoAplicativo, 10);
        return linha.Texto(rfd_.SH_Linha1, 42).Texto(rfd_.SH_Linha2, 42).Bytes();
    }

    QByteArray E01() const
    {
        TVEVaECF& ecf = rfd_.Impressora();
        LinhaRFD linha = ComSerie("E01");
        linha.Literal(tipoDoECF).Texto(marca_, 20).Texto(modelo_, 20).Texto(ecf.NumVersao(), 10);
        linha.DataHora(rfd_.ECF_DataHoraSwBasico).Numero(LerInteiro(ecf.NumECF()).value_or(1), 3);
        // The reduction counter goes in twice, and so does the day below, because the file covers
        // a single day. Without a reduction the counter is all zeros.
        linha.Digitos(rfd_.CONT_CNPJ, 14).Literal("ALT").Digitos(CRZ_, 6).Digitos(CRZ_, 6);
        return linha.Data(rfd_.diaMov_).Data(rfd_.diaMov_).Literal("01.00.00").Texto(rfd_.AtoCotepe, 15).Bytes();
    }

    QByteArray E02() const
    {
        const TotalGeral total = TotalGeral::DeTexto(z_.Ler("Totalizadores", "GrandeTotal")).value_or(TotalGeral());
        LinhaRFD linha = ComSerie("E02");
        linha.Texto(modelo_, 20).Digitos(rfd_.CONT_CNPJ, 14).Texto(rfd_.CONT_IE, 14);
        linha.Texto(rfd_.CONT_RazaoSocial, 40).Texto(rfd_.CONT_Endereco, 120);
        linha.DataHora(rfd_.CONT_DataHoraCadastro).Numero(rfd_.CONT_CROCadastro, 6);
        // The total goes in as whole cents: 1234.56 becomes 000000000000123456.
        return linha.Digitos(QString::number(total.Centavos()), 18).Numero(rfd_.CONT_NumUsuario, 2).Bytes();
    }

    QByteArray E12() const
    {
        LinhaRFD linha = ComPrefixo("E12");
        linha.Digitos(CRZ_, 6)
            .Digitos(z_.Ler("ECF", "NumCOO"), 6)
            .Digitos(z_.Ler("ECF", "NumCRO"), 6)
            .Data(rfd_.diaMov_);
        // ReducaoZ stores the moment with this same mask, so it is copied as it stands. The clock
        // serves only data that lack it.
        linha.Texto(z_.Ler("ECF", "DataHoraEmissao", FormatarDataHora(rfd_.Agora(), mascaraDataHoraRFD)), 14);
        return linha.Valor(ValorDaReducao("Totalizadores", "VendaBruta"), 14).Letra('N').Bytes();
    }

    QByteArrayList E13() const
    {
        QByteArrayList linhas;
        const auto incluir = [&](const QString& codigo, Currency valor) {
            linhas << ComPrefixo("E13").Digitos(CRZ_, 6).Texto(codigo, 7).Valor(valor, 13).Bytes();
        };
        for (const TotalizadorDaReducao& totalizador : totalizadoresFixos)
            incluir(totalizador.codigo, ValorDaReducao(totalizador.secao, totalizador.chave));
        // The first two characters of the key give way to its position, counted from 1: a third
        // key "07T1800" is written as "03T1800". The value is still looked up under the unchanged
        // key.
        for (int posicao = 1; const QString& chave : z_.Chaves("Aliquotas"))
            incluir(AjustarZeros(posicao++, 2) + chave.mid(2), ValorDaReducao("Aliquotas", chave));
        // The lines are alike up to the totalizer code, so the code decides the order, without
        // regard to case: "01T1800", "AT", "Can-T", "DT", "F1".
        std::ranges::sort(linhas, {}, [](const QByteArray& linha) { return linha.toUpper(); });
        return linhas;
    }

    const TVEVaRFD& rfd_;
    Ini z_;
    QString CRZ_, marca_, modelo_;
};

void TVEVaRFD::GerarArqRFD()
{
    // A coupon still waiting in its INI file belongs to this day and must reach the line files
    // before they are read.
    Descarrega();
    const bool houveMovimento = std::ranges::any_of(
        arquivosDeLinhas | std::views::values, [this](const char* arquivo) { return QFile::exists(NoLog(arquivo)); });
    if (!houveMovimento && !QFile::exists(ArqReducaoZ()))
        return;

    // The line files go only when the signed file is in place, so a failure here loses nothing.
    const QString rascunho = NoLog("rfd.tmp");
    // The file is built and signed under a draft name, so ArqRFD does not receive it before the
    // signing step has run.
    GravarArquivo(rascunho, ArquivoDoDia(*this).Conteudo());
    if (OnCalcEAD)
        OnCalcEAD(rascunho);
    else
        Assinador.AssinarArquivoComEAD(rascunho);
    GarantirPasta(DirECFMes());
    GravarArquivo(ArqRFD(), LerArquivo(rascunho));

    ApagarArquivo(rascunho);
    for (const auto& [tipo, arquivo] : arquivosDeLinhas)
        ApagarArquivo(NoLog(arquivo));
}

} // namespace velvora::ecf
