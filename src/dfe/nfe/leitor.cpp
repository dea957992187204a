#include "dfe/nfe/leitor.h"

#include "dfe/erro.h"
#include "dfe/mensagens/mensagem.h"
#include "dfe/nfe/leiaute/leiaute_nfe.h"
#include "dfe/xml/tipo_do_leiaute.h"

namespace velvora::nfe {
namespace {

/// The groups without which no note is whole, in every layout.
constexpr std::array kGruposObrigatorios{"ide", "emit", "det", "total", "transp"};

/// The identity is "NFe" and the digits of the key, which the readers of a key count; `texto` is `id` with its
/// blanks collapsed.
void ConferirId(const Trecho& infNFe, const Conteudo& id, const QString& texto)
{
    if (texto.size() <= 3 || !texto.startsWith("NFe") ||
        !std::ranges::all_of(QStringView(texto).sliced(3), [](QChar c) { return c >= '0' && c <= '9'; }))
        throw EVEVaDFeErro(AtributoForaDoTipo(
            infNFe, "Id", QString("\"%1\"; é NFe e os dígitos da chave.").arg(QString::fromUtf8(id.Bytes()))));
}

} // namespace

void TNFeR::LerXml(const QByteArray& xml)
{
    LerXml(dfe::LerDocumento(xml, dfe::kFamiliaNFe));
}

void TNFeR::LerXml(const dfe::DocumentoRecebido& recebido)
{
    TLeitor leitor(recebido.Indexado());
    const Trecho documento = leitor.Tudo();

    // Each group at its place: the note's own, not one of that name inside another.
    const Trecho infNFe = LerIdentidade(documento);
    ConferirEnvoltorio(documento);
    leitor.Grupo = infNFe;
    leitor.Tipos = TiposDaNFe(nota_.infNFe.Versao);
    const OpcoesDoEscritor semUso;
    const LeiauteNFe xml(Leiaute(leitor), nota_, semUso);
    // A group that every note has and this one lacks is told once the group's children are held to the layout.
    const char* falta = nullptr;
    xml.LerOGrupo([&] {
        DescreverInfNFe(xml, nota_);
        for (const char* grupo : kGruposObrigatorios) {
            if (!falta && !xml.TemFilho(grupo))
                falta = grupo;
        }
    });
    if (falta)
        throw EVEVaDFeErro(GrupoQueFalta(infNFe, falta));

    // The note's own signature, not its protocol's, wherever the protocol stands.
    nota_.signature = TSignature::ConferirTipos(documento.Grupo("NFe").Filho("Signature"));
    if (const Trecho suplemento = documento.Grupo("infNFeSupl")) {
        ConferirFilhos(suplemento, {"qrCode", "urlChave"});
        nota_.infNFeSupl.qrCode = suplemento.Campo("qrCode").Texto();
        nota_.infNFeSupl.urlChave = suplemento.Campo("urlChave").Texto();
    }
    if (const Trecho protocolo = documento.Grupo("protNFe"))
        nota_.procNFe.Ler(protocolo);
}

/// The wrapper, the note's element and the protocol are read by hand, each child at its place.
void TNFeR::ConferirEnvoltorio(const Trecho& documento)
{
    const Trecho raiz = documento.PrimeiroFilho();
    const bool envolvida = raiz.Nome() != "NFe";
    if (envolvida)
        ConferirFilhos(raiz, {"NFe", "protNFe"});
    ConferirFilhos(envolvida ? raiz.Filho("NFe") : raiz, {"infNFe", "infNFeSupl", "Signature"});
    const Trecho protocolo = envolvida ? raiz.Filho("protNFe") : Trecho();
    if (envolvida)
        ConferirVersaoEId(raiz);
    if (protocolo) {
        ConferirVersaoEId(protocolo);
        ConferirVersaoEId(protocolo.Filho("infProt"));
    }
    ConferirFilhos(protocolo, {"infProt", "Signature"});
    ConferirFilhos(protocolo.Filho("infProt"),
                   {"tpAmb", "verAplic", "chNFe", "dhRecbto", "nProt", "digVal", "cStat", "xMotivo", "cMsg", "xMsg"});
}

Trecho TNFeR::LerIdentidade(const Trecho& documento)
{
    const Trecho infNFe = documento.Grupo("infNFe");
    if (!infNFe)
        throw EVEVaDFeErro(GrupoQueFalta(documento.Grupo("NFe"), "infNFe"));
    const Conteudo id = infNFe.Atributo("Id");
    nota_.infNFe.ID = dfe::SemBrancosARecolher(id.Texto());
    if (nota_.infNFe.Chave().isEmpty())
        throw EVEVaDFeErro(AtributoQueFalta(infNFe, "Id"));
    ConferirId(infNFe, id, nota_.infNFe.ID);

    const std::optional<double> versao = infNFe.Atributo("versao").Numero();
    if (!versao)
        throw EVEVaDFeErro(AtributoQueFalta(infNFe, "versao"));
    ConferirVersaoEId(infNFe);
    nota_.infNFe.Versao = *versao > 0 ? *versao : TInfNFe().Versao;
    return infNFe;
}

} // namespace velvora::nfe
