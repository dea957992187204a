#include "dfe/cte/leitor.h"

#include "base/numeros.h"
#include "dfe/cte/leiaute/leiaute_cte.h"
#include "dfe/erro.h"
#include "dfe/texto_de_documentos.h"
#include "dfe/xml/namespaces.h"

namespace velvora::cte {
namespace {

/// The groups without which no CT-e or CT-e OS is whole.
constexpr std::array kGruposObrigatorios{"ide", "emit", "vPrest"};

/// The processed documents, read as the plain ones when only they carry a prefix.
const QByteArrayList kInvolucros{"cteProc", "cteOSProc", "procCTe"};

bool TemDigito(const QString& texto)
{
    return std::ranges::any_of(texto, [](QChar letra) { return letra.isDigit(); });
}

/// A name is the CT-e's by its namespace, whatever its letters: an NF-e's "CTe" is none, nor one without namespace.
void ConferirNameSpace(const QByteArray& xml)
{
    const TagDeAbertura raiz = RaizDoDocumento(xml);
    const QString nome = QString::fromUtf8(raiz.prefixo.isEmpty() ? raiz.nome : raiz.prefixo + ':' + raiz.nome);
    if (raiz.nameSpace.isEmpty())
        throw EVEVaDFeErro(
            QString(R"(O XML não é de um CT-e: o elemento raiz %1 não tem namespace, e o do CT-e é "%2".)")
                .arg(nome, kNameSpaceCTe));
    if (raiz.nameSpace != kNameSpaceCTe)
        throw EVEVaDFeErro(QString(R"(O XML não é de um CT-e: o elemento raiz %1 é do namespace "%2", e não do CT-e.)")
                               .arg(nome, QString::fromUtf8(raiz.nameSpace)));
    // A tag under a prefix would not be read, and its group would be lost.
    if (const QByteArray prefixo = PrefixoDoNameSpace(xml, kNameSpaceCTe); !prefixo.isEmpty())
        RecusarPrefixo(kFamiliaCTe, QString::fromUtf8(prefixo));
}

} // namespace

bool TCTeR::LerXml()
{
    const QByteArray xml = SemPrefixoNosInvolucros(Leitor.Arquivo(), kInvolucros, kNameSpaceCTe);
    ConferirXmlBemFormado(xml);
    ConferirDocumentoLegivel(xml, kFamiliaCTe);
    ConferirNameSpace(xml);
    // Well formed, so that a CDATA section is surely text.
    Leitor.DefinirArquivo(xml, SecaoCData::Texto);

    const Trecho documento = Leitor.Tudo();
    const Trecho infCte = documento.Grupo("infCte");
    // The attributes of infCte's own start tag, not those of a protocol or signature further on.
    const QByteArray elemento = infCte.Xml();
    const DocumentoXml abertura(elemento.first(elemento.indexOf('>') + 1));
    CTe.infCTe.Id = abertura.Tudo().Atributo("Id=").Texto();
    if (!TemDigito(CTe.infCTe.Id))
        throw EVEVaDFeErro("Não encontrei o atributo: Id");
    // Numbers are compared, so a layout newer than any that is written is read as the latest.
    const std::optional<double> versao = LerDouble(abertura.Tudo().Atributo("versao=").Texto());
    if (!versao)
        throw EVEVaDFeErro("Não encontrei o atributo: versao");
    CTe.infCTe.versao = *versao;

    for (const char* grupo : kGruposObrigatorios) {
        if (!infCte.Filho(grupo))
            throw EVEVaDFeErro(QString("O XML do CT-e não tem o grupo obrigatório %1.").arg(grupo));
    }

    Leitor.Grupo = infCte;
    const OpcoesDoEscritor semUso;
    DescreverInfCte(LeiauteCTe(Leiaute(Leitor), CTe, semUso), CTe);

    CTe.signature = TSignature::Ler(documento);
    if (const Trecho protocolo = documento.Grupo("protCTe"))
        CTe.procCTe.Ler(protocolo);
    return true;
}

} // namespace velvora::cte
