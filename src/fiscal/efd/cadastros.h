// Block 0's lists of participants, units and items, which both files keep alike. A builder gets every code that it
// writes from here, so whatever the file uses is declared, and only once: with the values of its first use.
#pragma once

#include "base/texto.h"
#include "fiscal/efd/movimento.h"
#include "sped/codigos_comuns.h"

#include <QSet>

namespace velvora::fiscal {

/// `Dono` is the register that holds the three lists.
template <typename Dono>
class CadastrosDoArquivo {
public:
    explicit CadastrosDoArquivo(Dono& dono) : dono_(dono) {}

    const QString& DeclaraParticipante(const Participante& participante, qsizetype tamanhoDoEndereco)
    {
        if (participantes_.contains(participante.codigo))
            return participante.codigo;
        participantes_.insert(participante.codigo);

        constexpr int digitosDoCpf = 11;
        const QString documento = SomenteNumeros(participante.cnpjCpf);
        auto& registro = dono_.Registro0150.New();
        registro.COD_PART = participante.codigo;
        registro.NOME = participante.nome;
        registro.COD_PAIS = "01058";
        (documento.size() > digitosDoCpf ? registro.CNPJ : registro.CPF) = documento;
        registro.IE = participante.inscricao == u"ISENTO" ? QString() : participante.inscricao;
        registro.COD_MUN = participante.municipio.Int();
        registro.ENDERECO = participante.endereco.left(tamanhoDoEndereco);
        registro.NUM = participante.numero;
        registro.BAIRRO = participante.bairro;
        return participante.codigo;
    }

    QString DeclaraUnidade(const QString& unidade)
    {
        if (!unidade.isEmpty() && !dono_.Registro0190.LocalizaRegistro(unidade)) {
            auto& registro = dono_.Registro0190.New();
            registro.UNID = unidade;
            registro.DESCR = "Descricao " + unidade;
        }
        return unidade;
    }

    /// Goods for resale, with their unit.
    const QString& DeclaraItem(const Produto& produto, const QString& descricao, const QString& barras,
                               Currency aliquota)
    {
        if (auto* registro = NovoItem(produto, descricao, aliquota)) {
            registro->TIPO_ITEM = sped::TVEVaTipoItem::tiMercadoriaRevenda;
            registro->COD_BARRA = barras;
            registro->UNID_INV = DeclaraUnidade(produto.unidade);
            registro->COD_NCM = produto.ncm;
        }
        return produto.codigo;
    }
    const QString& DeclaraItem(const Item& item)
    {
        return DeclaraItem(*item.produto, item.descricao, item.ean13, item.icms.aliquota);
    }
    const QString& DeclaraItemSemBarras(const Item& item)
    {
        return DeclaraItem(*item.produto, item.descricao, {}, item.icms.aliquota);
    }
    const QString& DeclaraItem(const Produto& produto)
    {
        return DeclaraItem(produto, produto.descricao, produto.ean13, produto.aliquotaIcms);
    }

    const QString& DeclaraServico(const Item& item)
    {
        if (auto* registro = NovoItem(*item.produto, item.descricao, item.iss.aliquota))
            registro->TIPO_ITEM = sped::TVEVaTipoItem::tiServicos;
        return item.produto->codigo;
    }

private:
    using Registro0200 = std::remove_reference_t<decltype(std::declval<Dono>().Registro0200.New())>;

    /// Null when the product is declared already.
    Registro0200* NovoItem(const Produto& produto, const QString& descricao, Currency aliquota)
    {
        if (produtos_.contains(produto.id))
            return nullptr;
        produtos_.insert(produto.id);

        Registro0200& registro = dono_.Registro0200.New();
        registro.COD_ITEM = produto.codigo;
        registro.DESCR_ITEM = descricao;
        registro.ALIQ_ICMS.emplace(aliquota.ToDouble());
        return &registro;
    }

    Dono& dono_;
    QSet<QString> participantes_;
    QSet<int> produtos_;
};

template <typename Registro0100>
void PreencheContador(Registro0100& registro, const Row& contador)
{
    const auto texto = [&](const char* coluna) { return contador[coluna].Text().trimmed(); };
    registro.NOME = texto("CONTABILIDADE");
    registro.CPF = SomenteNumeros(texto("CPF_CONTADOR"));
    registro.CRC = texto("CRC_CONTADOR");
    registro.CNPJ = SomenteNumeros(texto("CNPJ"));
    registro.CEP = SomenteNumeros(texto("CEP"));
    registro.ENDERECO = texto("ENDERECO");
    registro.NUM = texto("END_NUM");
    registro.COMPL = texto("END_COMPL");
    registro.BAIRRO = texto("BAIRRO");
    registro.FONE = SomenteNumeros(texto("FONE"));
    registro.FAX = SomenteNumeros(texto("FAX"));
    registro.EMAIL = texto("EMAIL");
    registro.COD_MUN = contador["COD_MUNICIPIO"].Int();
}

} // namespace velvora::fiscal
