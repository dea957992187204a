// The one description of the CF-e and of its cancellation, which both writes and reads them (see dfe/xml/leiaute.h).
#pragma once

#include "dfe/sat/escritor.h"
#include "dfe/xml/atalhos.h"

namespace velvora::sat {

/// The layout that brought CEST, and new IDs for the tax authority's notes.
inline constexpr double kLeiaute008 = 0.08;

class LeiauteSAT : public Leiaute {
public:
    LeiauteSAT(TGerador& gerador, Forma forma, const OpcoesDoEscritor& opcoes)
        : Leiaute(gerador), Opcoes(opcoes), Completo(forma == Forma::Completa)
    {
    }
    /// Reading the complete document that the device returns, or a request.
    LeiauteSAT(TLeitor& leitor, Forma forma) : Leiaute(leitor), Completo(forma == Forma::Completa), Tipos(leitor.Tipos)
    {
    }

    OpcoesDoEscritor Opcoes;
    bool Completo = true;
    /// Reading: the types of the document's elements.
    const dfe::TiposDoLeiaute* Tipos = nullptr;

    LeiauteSAT Se(bool condicao) const;
    /// What the device fills in, and a request leaves out.
    LeiauteSAT DoAparelho() const { return Se(Completo); }

    /// False when reading and the field is missing, or blank in a request, so that the member keeps its value. The
    /// device's document holds what it holds: an empty field there is read, and judged by its type.
    bool Consta(const char* tag) const
    {
        Conhecer(tag);
        if (!Lendo())
            return true;
        const Conteudo campo = GrupoLido().Campo(tag);
        return Completo ? campo.Presente() : !campo.Vazio();
    }

    void Dinheiro(QByteArrayView id, QByteArrayView tag, Ocorrencia ocorrencia, Currency& valor,
                  QByteArrayView rotulo) const
    {
        Campo(tcDe2, id, tag, 3, 15, ocorrencia, valor, rotulo);
    }
    /// A street number, padded as the options say.
    void Numero(QByteArrayView id, Ocorrencia ocorrencia, QString& nro) const;

    /// The sub-group that a tax situation chooses, of those of `variantes`. Reading takes whichever of them the group
    /// holds, and refuses a second.
    void Variante(std::span<const char* const> variantes, QByteArrayView tag, QByteArrayView id,
                  std::invocable auto campos) const
    {
        if (Lendo())
            Escolha(variantes, campos);
        else
            Grupo(tag, id, campos);
    }

    /// As Lista, but reading adds to the items that are there.
    template <class Itens>
    Conferencia<Itens> Acumula(QByteArrayView tag, QByteArrayView id, Itens& itens, auto campos) const
    {
        const Itens anteriores = Lendo() ? itens : Itens();
        const Conferencia<Itens> conferencia = Lista(tag, id, itens, campos);
        itens.insert(itens.begin(), anteriores.begin(), anteriores.end());
        return conferencia;
    }
};

/// Each describes infCFe.
void DescreverCFe(const LeiauteSAT& xml, TCFe& cfe);
void DescreverCancelamento(const LeiauteSAT& xml, TCFeCanc& cancelamento);

void DescreverItem(const LeiauteSAT& xml, const TCFe& cfe, TDet& item);

// Shared by the two documents. The cancellation demands some fields that are optional in the sale.

/// What the attribute Id of a complete document puts before the key's 44 digits.
inline constexpr QStringView kPrefixoDaChave = u"CFe";

/// The key in the attribute Id of the group being read, without its prefix.
QString LerChave(const LeiauteSAT& xml);
/// The attribute Id of a complete document for its key.
QString IdDaChave(const QString& chave);
/// From cUF to cDV.
void DescreverNumeracao(const LeiauteSAT& xml, Identificacao& ide, Ocorrencia ocorrencia);

/// Refuses a document that the device completed whose key (`chave`, its Id without the prefix) is not its own: its
/// check digit, or a field of it that disagrees with the document's, named at its element in `infCFe`.
void ConferirChave(const Trecho& infCFe, const QString& chave, const Identificacao& ide, const QString& cnpj,
                   const char* doDocumento, const char* noDocumento);
/// Refuses a cancellation whose chCanc cannot be the key of the sale that it cancels: its check digit, or the state,
/// issuer or model of the cancellation, or the sale's month that infCFe's own dEmi gives, where the document has them.
void ConferirChaveCancelada(const Trecho& infCFe, const TCFeCanc& cancelamento);
void DescreverEndereco(const LeiauteSAT& xml, TenderEmit& endereco, Ocorrencia ocorrencia);
void DescreverObsFisco(const LeiauteSAT& xml, std::vector<ObsFisco>& observacoes, double versao);

/// The type of each element of the CF-e, and of its cancellation, to which reading holds every value.
const dfe::TiposDoLeiaute& TiposDoSAT();
const dfe::TiposDoLeiaute& TiposDoCancelamento();

/// Reads a SAT document's root into `lido` by the description that `descrever(leiaute, lido)` gives and the types of
/// `tipos`, the signature standing last, as ConferirAssinaturaNoFim has held it.
template <typename Documento, typename Descrever>
void LerPeloLeiaute(const TextoSAT& texto, const dfe::TiposDoLeiaute& tipos, Documento& lido, Descrever descrever)
{
    TLeitor leitor(texto.documento);
    leitor.Grupo = texto.raiz;
    leitor.Tipos = &tipos;
    const LeiauteSAT leiaute(leitor, texto.raiz.Filho("infCFe").Filho("ide").Filho("nserieSAT")
                                         ? Forma::Completa
                                         : Forma::ApenasTagsAplicacao);
    leiaute.LerOGrupo([&] {
        descrever(leiaute, lido);
        leiaute.Conhecer("Signature");
    });
    lido.signature = TSignature::Ler(texto.raiz.Filho("Signature"));
}

} // namespace velvora::sat
