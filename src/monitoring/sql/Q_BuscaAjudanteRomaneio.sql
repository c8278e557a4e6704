-- The load's first ajudante (the second one only tells that the load has one).
select case when r.codigo_entregador is null and r.codigo_entregador2 is null then 0 else 1 end possui_entregador,
       en.cpf_cnpj cpf_cnpj_entregador, en.nome entregador_nome, f.id_entidade id_entidade_entregador
  from norda_ven.romaneio r
  left join norda_rh.funcionario f on f.codigo_funcionario = r.codigo_entregador
  left join norda_ven.entidade en on en.id_entidade = f.id_entidade
 where r.codigo_empresa = :codigo_empresa
   and r.sequencial_romaneio = :sequencial_romaneio
