/*
 * Keeps one CT-e in two forms, the `CTe` structure and its XML text, and carries it through
 * reading, writing, signing, checking and printing. GerarXML makes the text from the structure,
 * and Assinar signs that text and reads the signature back into the structure. Validar and
 * VerificarAssinatura work on the signed text, while the business rules are checked on the
 * structure. Failures leave their texts in the Erro fields, and the settings, folders and print
 * layout come from the component.
 */
#include "dfe/cte/conhecimento.h"

#include "base/arquivos.h"
#include "dfe/cte/componente.h"
#include "dfe/cte/dacte.h"
#include "dfe/cte/leitor.h"
#include "dfe/cte/regras.h"
#include "dfe/texto_de_documentos.h"
#include "dfe/xml/documento_xml.h"
#include "dfe/xml/texto_xml.h"

#include <QFileInfo>

namespace velvora::cte {
namespace {

// The settings are copied at this moment: changing the component's model or environment later
// doesn't alter a CT-e already made.
TCTe ConhecimentoNovo(const TVEVaCTe& componente)
{
    const TConfiguracoesCTe& conf = componente.Configuracoes;
    TCTe cte;
    cte.ide.modelo = conf.Geral.ModeloDFCodigo();
    cte.infCTe.versao = VersaoCTeToDbl(conf.Geral.VersaoDF);
    cte.ide.tpCTe = tcNormal;
    cte.ide.verProc = "VEVaCTe";
    cte.ide.tpAmb = conf.WebServices.Ambiente;
    cte.ide.tpEmis = conf.Geral.FormaEmissao;
    if (componente.DACTE())
        cte.ide.tpImp = componente.DACTE()->TipoDACTE;
    return cte;
}

QString EmLinhas(const QStringList& linhas)
{
    // The last line is ended too, so another text can be added straight after. An empty list gives
    // an empty text, not a lone line break.
    return linhas.isEmpty() ? QString() : linhas.join("\r\n") + "\r\n";
}

} // namespace

Conhecimento::Conhecimento(TVEVaCTe& componente)
    : DocumentoDFe(componente, kFamiliaCTe), CTe(ConhecimentoNovo(componente)), componente_(&componente)
{
}

bool Conhecimento::Confirmado() const
{
    return cStatConfirmado(CTe.procCTe.cStat);
}

bool Conhecimento::Processado() const
{
    return cStatProcessado(CTe.procCTe.cStat);
}

bool Conhecimento::Cancelado() const
{
    return cStatCancelado(CTe.procCTe.cStat);
}

void Conhecimento::LerXML(const QByteArray& xml)
{
    LerXML(LerDocumento(xml, FamiliaDoTexto(xml)));
}

void Conhecimento::LerXML(const DocumentoRecebido& documento)
{
    // Everything is read into a separate object first, so an exception leaves this one as it was.
    // Only the structure, the text and the signed mark are taken over; NomeArq and Opcoes stay.
    Conhecimento lido(*componente_);
    lido.SetXMLOriginal(documento);
    TCTeR(lido.CTe).LerXml(documento);
    CTe = std::move(lido.CTe);
    xml_ = lido.xml_;
    assinada_ = lido.assinada_;
}

TGerador Conhecimento::Gerar(TCTe& cte)
{
    TCTeW escritor(cte, componente_->Externo.sorteio);
    escritor.Gerador.Opcoes = componente_->Comuns.OpcoesDoGerador();
    escritor.Opcoes = Opcoes;
    escritor.GerarXml();
    Alertas = EmLinhas(escritor.Gerador.ListaDeAlertas);
    // Gerador is a member of a local object, which a plain return would copy. Nothing may read it
    // after this, so Alertas is filled before.
    return std::move(escritor.Gerador);
}

const QByteArray& Conhecimento::GerarXML()
{
    const QString idAnterior = CTe.infCTe.Id;
    SetXMLOriginal(kDeclaracaoUtf8 + Gerar(CTe).ArquivoFormatoXML);
    // Writing can change the Id. The file name is then worked out again in the same folder, so it
    // doesn't keep naming the former Id; an empty name stays empty.
    if (!NomeArq.isEmpty() && CTe.infCTe.Id != idAnterior)
        NomeArq = CalcularNomeArquivoCompleto({}, QFileInfo(NomeArq).path());
    return xml_;
}

void Conhecimento::Regenerar()
{
    if (!Assinada()) {
        GerarXML();
        return;
    }
    // Written anew, the text would no longer be what its issuer signed.
    TCTe copia = CTe;
    // The text produced is dropped and only Alertas is renewed. The copy takes any change that the
    // writer makes, so CTe still matches the signed text.
    Gerar(copia);
}

void Conhecimento::Assinar()
{
    // Comes before any change, so a certificate refused here leaves the CT-e and its text
    // untouched.
    componente_->SSL.ValidarCNPJCertificado(CTe.emit.CNPJ);

    // It rests on the old content.
    CTe.signature = {};
    GerarXML();
    AssinarTexto(CTe.EhCTeOS() ? "CTeOS" : "CTe");
    // The signature exists only in the text so far; reading it back makes the structure agree with
    // it.
    const DocumentoXml assinado(xml_);
    CTe.signature = TSignature::Ler(assinado.Tudo());

    const TArquivosConfCTe& arquivos = componente_->Configuracoes.Arquivos;
    if (arquivos.Salvar && !arquivos.SalvarApenasCTeProcessados)
        componente_->Gravar(ArquivoDeGravacao(), xml_);
}

void Conhecimento::FalharNaValidacao(const QString& motivo, const Veredito& veredito)
{
    // Both texts are stored whichever one is thrown, so the validator's own message can still be
    // read when the settings hide it. Validar relies on this method never returning.
    ErroValidacao = QString("%1: %2\r\n").arg(motivo).arg(CTe.ide.nCT) + Alertas;
    ErroValidacaoCompleto = ErroValidacao + "\r\n" + veredito.MsgErro;
    throw EVEVaCTeException(componente_->Configuracoes.Geral.ExibirErroSchema ? ErroValidacaoCompleto : ErroValidacao);
}

void Conhecimento::Validar()
{
    const QByteArray& xml = XMLAssinado();
    const double versao = CTe.infCTe.versao;
    // These two kinds skip the check of the transport mode; the check of the whole document below
    // applies to them too.
    const bool soODocumento = CTe.ide.tpCTe == tcComplemento || CTe.ide.tpCTe == tcAnulacao;
    if (!soODocumento) {
        const QString falha = "Falha na validação do Modal do Conhecimento";
        ModalDoConhecimento modal;
        try {
            modal = ModalDe(xml);
        } catch (const EVEVaDFeErro& erro) {
            // Turns a refusal by structure into the same kind of error as a schema failure, so the
            // caller handles one exception for both.
            FalharNaValidacao(falha, Veredito{erro.Mensagem()});
        }
        const Veredito veredito =
            componente_->SSL.Validar(modal.elemento, componente_->GerarNomeArqSchemaModal(modal.schema, versao));
        if (!veredito)
            FalharNaValidacao(falha, veredito);
    }

    const bool os = CTe.EhCTeOS();
    // The version is the document's own, not the configured one: a CT-e read in layout 3.00 is
    // judged by the 3.00 schema under any settings.
    const QString schema = componente_->GerarNomeArqSchema(os ? LayCTeRecepcaoOS : LayCTeRecepcao, versao);
    const Veredito documento =
        componente_->SSL.Validar(ElementoDoDocumento(xml, os ? kFamiliaCTeOS : kFamiliaCTe), schema);
    if (!documento)
        FalharNaValidacao("Falha na validação dos dados do Conhecimento", documento);
}

bool Conhecimento::VerificarAssinatura()
{
    XMLAssinado();
    const Veredito veredito = ConferirAssinatura({});
    // ErroValidacao is written only on failure, so the returned value tells the outcome, not the
    // text.
    if (!veredito)
        ErroValidacao =
            QString("Falha na validação da assinatura do Conhecimento: %1\r\n").arg(CTe.ide.nCT) + veredito.MsgErro;
    return bool(veredito);
}

bool Conhecimento::ValidarRegrasdeNegocios()
{
    const QStringList rejeicoes = PreverRejeicoes(CTe, componente_->Configuracoes);
    // Replaced at each call, so it is empty after a check without rejections; the heading is added
    // only when there are some.
    ErroRegrasdeNegocios = EmLinhas(rejeicoes);
    if (!rejeicoes.isEmpty())
        ErroRegrasdeNegocios.prepend(
            QString("Erro(s) nas Regras de negócios do Conhecimento: %1\r\n").arg(CTe.ide.nCT));
    return rejeicoes.isEmpty();
}

QString Conhecimento::CalcularPathArquivo() const
{
    const QDate data = componente_->Configuracoes.Arquivos.EmissaoPathCTe ? CTe.ide.dhEmi.date() : QDate();
    // The issuer's CNPJ is passed, so the folder goes by the issuer of this CT-e and not by the
    // certificate in use.
    return componente_->GetPathCTe(data, CTe.emit.CNPJ);
}

void Conhecimento::AnexarImpresso(net::Email& email)
{
    // Without a print layout the message is left as it is, whereas Imprimir and ImprimirPDF demand
    // one. The PDF is made before its path is attached.
    if (TVEVaCTeDACTEClass* dacte = componente_->DACTE()) {
        dacte->ImprimirDACTEPDF(&CTe);
        email.ArquivosAnexos << dacte->ArquivoPDFDoConhecimento(NumID());
    }
}

void Conhecimento::Imprimir() const
{
    ExigirDACTE(*componente_).ImprimirDACTE(&CTe);
}

void Conhecimento::ImprimirPDF() const
{
    ExigirDACTE(*componente_).ImprimirDACTEPDF(&CTe);
}

} // namespace velvora::cte
